/*
 * Runs a MainWindow on piped streams and checks what it returns, throws and writes. A test gives
 * the typed bytes to a PipedWindow, calls the question, print, pause, report or step method under
 * test, then compares the collected output with the expected transcript. Table cases build a new
 * window each, so neither unread input nor earlier output reaches the next case. Failures arrive
 * in two forms: a RuntimeError carries an error number that the program may still handle, while a
 * ProgramEnd carries the exit status and ends the run.
 */
#include "channels/console/main_window.h"

#include <gtest/gtest.h>

#include <cmath>

#include "channels/console/posix/pipe_console.h"
#include "channels/errors/error_hints.h"
#include "channels/errors/program_end.h"
#include "channels/errors/runtime_error.h"
#include "tests/support/posix/console_streams.h"
#include "tests/support/posix/piped_window.h"
#include "tests/support/shift_jis.h"

namespace pasken {
namespace {

using test::PipedWindow;

// The first question's prompt: "      無視する最大仰角の値は "
const std::string elevationPrompt =
    "      "
    "\x96\xb3\x8e\x8b\x82\xb7\x82\xe9\x8d\xc5\x91\xe5\x8b\xc2\x8a\x70\x82\xcc\x92\x6c\x82\xcd ";
// The same prompt in UTF-8, as the output stream receives it. The window adds "? " straight after
// the prompt's own final blank, hence " ? ".
const std::string elevationShown = "      無視する最大仰角の値は ? ";
const std::string retry = "もう一度入力してください\n";

TEST(MainWindow, NumberAnswersAndTheirRetries) {
  struct Case {
    const char* typed;
    double value;
    int retries;
  };
  // An answer that starts with a number is cut at the first letter ("5abc" gives 5), but a second
  // item after a blank or comma refuses the whole line. A lone minus and a quoted number are
  // refused in turn, so 8 is the third attempt. After &H or &O the digits may be missing or
  // invalid, which gives 0, whereas &17 without either letter is refused.
  const Case cases[] = {
      {"10\n", 10, 0},    {"abc\n10\n", 10, 1},    {"\n10\n", 10, 1},  {" 5 \n", 5, 0},
      {"5 6\n7\n", 7, 1}, {"5,6\n7\n", 7, 1},      {"10,\n7\n", 7, 1}, {"5abc\n", 5, 0},
      {".5\n", 0.5, 0},   {"-\n\"5\"\n8\n", 8, 2}, {"&H1F\n", 31, 0},  {"&o17\n", 15, 0},
      {"&17\n1\n", 1, 1}, {"&H\n", 0, 0},          {"&HG\n", 0, 0},    {"&O8\n", 0, 0},
  };
  for (const Case& c : cases) {
    PipedWindow w(c.typed);
    EXPECT_EQ(
        w.window.inputNumber(elevationPrompt, PromptKind::promptAndQuestion, NumberKind::single),
        c.value)
        << c.typed;
    // Every attempt shows the prompt with what was typed after it.
    std::string transcript;
    std::string_view typed = c.typed;
    // Runs retries + 1 times, and the last attempt has no retry message after it. Each attempt
    // uses up one typed line, so a case needs at least retries + 1 line ends: without one, lineEnd
    // + 1 wraps to 0 and the same text is taken again.
    for (int attempt = 0; attempt <= c.retries; ++attempt) {
      std::size_t lineEnd = typed.find('\n');
      transcript += elevationShown + std::string(typed.substr(0, lineEnd)) + "\n";
      if (attempt < c.retries) transcript += retry;
      typed.remove_prefix(lineEnd + 1);
    }
    EXPECT_EQ(w.streams.outputText(), transcript) << c.typed;
  }
}

// A hexadecimal or octal answer is the non-negative value of its digits, stored in the
// target's kind: 6 only beyond that kind's range.
TEST(MainWindow, HexadecimalTooLargeForTheKindRaisesSix) {
  struct Case {
    std::string typed;
    NumberKind kind;
    std::optional<double> value;  // nothing: error 6
  };
  const std::string beyondSingle = std::string("&H1").append(32, '0').append("\n");  // 2^128
  // The limits are those of the signed kinds: &H8000 is 32768, one more than int16 holds, and is
  // not wrapped to -32768. &HFFFFFFFF is 4294967295, which needs 32 significant bits; a single has
  // 24, so it rounds up to 4294967296.
  const Case cases[] = {
      {"&H7FFF\n", NumberKind::int16, 32767},
      {"&H8000\n", NumberKind::int16, std::nullopt},
      {"&HFFFF\n", NumberKind::int16, std::nullopt},
      {"&O77777\n", NumberKind::int16, 32767},
      {"&O100000\n", NumberKind::int16, std::nullopt},
      {"&HFFFF\n", NumberKind::int32, 65535},
      {"&H7FFFFFFF\n", NumberKind::int32, 2147483647},
      {"&H80000000\n", NumberKind::int32, std::nullopt},
      {"&HFFFF\n", NumberKind::single, 65535},
      {"&HFFFFFFFF\n", NumberKind::single, 4294967296.0},  // the nearest single
      {"&H100000000\n", NumberKind::single, 4294967296.0},
      {beyondSingle, NumberKind::single, std::nullopt},
      {beyondSingle, NumberKind::double_, std::ldexp(1.0, 128)},
  };
  for (const Case& c : cases) {
    PipedWindow w(c.typed);
    try {
      double value = w.window.inputNumber("", PromptKind::questionOnly, c.kind);
      // An empty optional equals no number, so a case that expects error 6 fails here if a value
      // comes back.
      EXPECT_EQ(c.value, value) << c.typed;
    } catch (const RuntimeError& error) {
      EXPECT_FALSE(c.value) << c.typed;
      EXPECT_EQ(error.number(), 6) << c.typed;
    }
  }
}

TEST(MainWindow, TextAnswersAndTheirRetries) {
  struct Case {
    const char* typed;
    std::string text;
    std::string transcript;
  };
  // The answer loses its quotes and outer blanks, while the transcript keeps the line as typed. A
  // comma, or text after the closing quote, refuses the line. The last answer is typed in UTF-8
  // and returned as Shift_JIS bytes.
  const Case cases[] = {
      {"Y\n", "Y", "Q? Y\n"},
      {"\"y\"\n", "y", "Q? \"y\"\n"},
      {" y \n", "y", "Q?  y \n"},
      {"\n", "", "Q? \n"},  // Enter alone is the empty answer
      {"y,n\nn\n", "n", "Q? y,n\n" + retry + "Q? n\n"},
      {"\"y\"n\nn\n", "n", "Q? \"y\"n\n" + retry + "Q? n\n"},
      {"はい\n", "\x82\xcd\x82\xa2", "Q? はい\n"},
  };
  for (const Case& c : cases) {
    PipedWindow w(c.typed);
    EXPECT_EQ(w.window.inputText("Q", PromptKind::promptAndQuestion), c.text) << c.typed;
    EXPECT_EQ(w.streams.outputText(), c.transcript) << c.typed;
  }
}

TEST(MainWindow, PromptKinds) {
  struct Case {
    PromptKind kind;
    const char* shown;
  };
  // The call passes "Q " for every kind, so questionOnly has to leave a given prompt out.
  const Case cases[] = {{PromptKind::questionOnly, "? 1\n"},
                        {PromptKind::promptOnly, "Q 1\n"},
                        {PromptKind::promptAndQuestion, "Q ? 1\n"}};
  for (const Case& c : cases) {
    PipedWindow w("1\n");
    w.window.inputText("Q ", c.kind);
    EXPECT_EQ(w.streams.outputText(), c.shown);
  }
}

TEST(MainWindow, TheEndOfTheInputAtAQuestionEndsTheProgram) {
  // The only line is refused, so the input ends at the second question, which stays open in the
  // output.
  PipedWindow w("abc\n");
  try {
    w.window.inputNumber("Q", PromptKind::promptAndQuestion, NumberKind::single);
    FAIL() << "the program did not end";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitStatus, exitStatus::interrupted);
  }
  EXPECT_EQ(w.streams.outputText(), "Q? abc\n" + retry + "Q? ");
}

TEST(MainWindow, ItemsThatWouldPassColumnEightyStartANewLine) {
  PipedWindow w;
  w.window.printItem(std::string(70, 'a'), Separator::none);
  w.window.printItem(std::string(10, 'b'), Separator::none);  // ends at column 80 exactly
  w.window.printItem(std::string("c"), Separator::none);
  w.window.printItem(std::string(78, 'd'), Separator::none);
  w.window.printItem(Number{5, NumberKind::single}, Separator::none);  // " 5 "
  w.window.printItem(std::string(90, 'e'), Separator::endLine);
  w.window.writeLine("f");
  EXPECT_EQ(w.streams.outputText(),
            std::string(70, 'a') + std::string(10, 'b') + "\n" + "c" + std::string(78, 'd') + "\n" +
                " 5 " + "\n" + std::string(80, 'e') + "\n" + std::string(10, 'e') + "\n" + "f\n");
  // Column 0 of row 6: the a and b items share row 0, c and d row 1, the number row 2, the 90 e's
  // rows 3 and 4, and f row 5.
  EXPECT_EQ(w.window.grid().cursor(), (GridPosition{0, 6}));
}

TEST(MainWindow, PauseShowsTheStepAndDiscardsTheKey) {
  PipedWindow w("x\n10\n");
  w.window.pauseProgram(57);
  // Unlike the final reports below, a pause ends the line of its key request, because the program
  // goes on writing afterwards.
  EXPECT_EQ(w.streams.outputText(), "\n中断しました PASKEN[57行] \n任意のキーを押してください\n");
  EXPECT_EQ(w.window.inputNumber("", PromptKind::questionOnly, NumberKind::single), 10);
}

TEST(MainWindow, TheEndOfTheInputDuringThePauseEndsTheProgram) {
  PipedWindow w;
  EXPECT_THROW(w.window.pauseProgram(1), ProgramEnd);
}

// The error's hint stands on the line under the report, before the request for a key.
TEST(MainWindow, UntrappedErrorReport) {
  // With no key to read, the report still returns its status instead of throwing ProgramEnd as a
  // pause does.
  for (const char* typed : {"\n", ""}) {  // a key, or the end of the input
    PipedWindow w(typed);
    EXPECT_EQ(w.window.reportUntrappedError(RuntimeError(63, 12)), exitStatus::afterError);
    EXPECT_EQ(w.streams.outputText(), "\nPASKEN [12行]:エラー[63]\n" + test::utf8Of(errorHint(63)) +
                                          "\n任意のキーを押してください");
  }
}

TEST(MainWindow, ErrorNinetyEightIsReportedAsAnInterruption) {
  PipedWindow w("\n");
  // Error 98 shows neither its number nor a hint, and its exit status differs from that of other
  // errors.
  EXPECT_EQ(w.window.reportUntrappedError(RuntimeError(98, 7)), exitStatus::interrupted);
  EXPECT_EQ(w.streams.outputText(), "\n中断しました PASKEN[7行] \n任意のキーを押してください");
}

TEST(MainWindow, CtrlXAtAQuestionRaisesNinetyEight) {
  PipedWindow w("1\x18\n");
  try {
    w.window.inputNumber("Q", PromptKind::promptAndQuestion, NumberKind::single);
    FAIL() << "no error raised";
  } catch (RuntimeError& error) {
    EXPECT_EQ(error.number(), 98);
    error.addStep(3);  // as the owner of the running step does
    EXPECT_EQ(w.window.reportUntrappedError(error), exitStatus::interrupted);
  }
  EXPECT_EQ(w.streams.outputText(),
            "Q? 1\n\n中断しました PASKEN[3行] \n任意のキーを押してください");
}

TEST(MainWindow, CtrlCAtAQuestionInterruptsAtOnce) {
  PipedWindow w("1\x03\nany key\n");
  // The question is not told its step, so the interruption report takes the 5 from this call.
  w.window.statementBoundary(5);
  try {
    w.window.inputNumber("Q", PromptKind::promptAndQuestion, NumberKind::single);
    FAIL() << "the program did not end";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitStatus, exitStatus::interrupted);
  }
  EXPECT_EQ(w.streams.outputText(), "Q? 1\n中断しました PASKEN[5行] \n任意のキーを押してください");
}

TEST(MainWindow, CtrlCDuringAPauseInterruptsAtTheNextStatement) {
  PipedWindow w("\x03\nany key\n");
  // Returns normally although Ctrl+C was typed; the interrupt stays pending, so the second report
  // names step 41, not 40.
  w.window.pauseProgram(40);
  try {
    w.window.statementBoundary(41);
    FAIL() << "the program did not end";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitStatus, exitStatus::interrupted);
  }
  EXPECT_EQ(w.streams.outputText(),
            "\n中断しました PASKEN[40行] \n任意のキーを押してください\n"
            "\n中断しました PASKEN[41行] \n任意のキーを押してください");
}

// Counts how often the window looks for typed keys.
class CountingConsole : public PipeConsole {
 public:
  using PipeConsole::PipeConsole;
  // Passes the call on after counting, so typed keys still reach the queue.
  void pollKeys(KeyQueue& queue) override {
    ++polls;
    PipeConsole::pollKeys(queue);
  }
  int polls = 0;
};

TEST(MainWindow, ProcessesMessagesBeforeTheFirstAndEveryEleventhStatement) {
  test::ConsoleStreams streams;
  CountingConsole console(streams.input(), streams.output(), streams.bell(), "UTF-8");
  MainWindow window(console);
  // Entry i is the count after call i + 1: calls 1, 12 and 23 poll, and the ten calls between two
  // polls leave the count alone.
  const int pollsAfter[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3};
  for (int expected : pollsAfter) {
    window.statementBoundary(1);
    EXPECT_EQ(console.polls, expected);
  }
}

TEST(MainWindow, BeepAndWait) {
  PipedWindow w;
  w.window.beep();
  EXPECT_EQ(w.streams.bellText(), "\a");
  EXPECT_NO_THROW(w.window.waitHundredths(0));
  EXPECT_NO_THROW(w.window.waitHundredths(1));
  for (double wrong : {65536.0, -1.0, 1e10}) {
    try {
      w.window.waitHundredths(wrong);
      // FAIL returns from the test, so the values after a wrongly accepted one are not tried.
      FAIL() << wrong;
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.number(), 5) << wrong;
    }
  }
}

}  // namespace
}  // namespace pasken
