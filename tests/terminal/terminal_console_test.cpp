// The terminal console in a real terminal, through a small program on the main window.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <thread>

#include "tests/support/posix/terminal_run.h"
#include "tests/support/transcript.h"

namespace pasken::test {
namespace {

const std::string textPrompt = "      名前は ? ";
const std::string numberPrompt = "      数は ? ";
// A prompt as the screen shows it with nothing typed yet: its trailing blank is not seen.
const std::string textQuestion = "      名前は ?";
const std::string numberQuestion = "      数は ?";

struct Probe : TerminalRun {
  // `environment` goes before the command ("LC_ALL=C ", "env -i PATH=/usr/bin:/bin ...").
  explicit Probe(int columns = 100, int rows = 30, const std::string& environment = "")
      : TerminalRun(environment + CONSOLE_PROBE + " '" + recordFileName() + "'", columns, {},
                    rows) {}
  // The probe's own record of its status, written even when its terminal has gone.
  std::string recordFileName() const { return "../record/probe-status"; }
  std::string probeStatus() const { return contentIfAny(recordFile("probe-status")); }
};

std::string lineWith(const std::string& screen, const std::string& text) {
  std::size_t at = screen.find(text);
  if (at == std::string::npos) return "";
  std::size_t begin = screen.rfind('\n', at);
  begin = begin == std::string::npos ? 0 : begin + 1;
  return screen.substr(begin, screen.find('\n', at) - begin);
}

// The same screen in a UTF-8 locale, in the C locale and without any locale: the terminal's
// character set is taken as UTF-8 when the locale's is only ASCII.
TEST(TerminalConsole, AnswersAreTypedAndShownBack) {
  for (std::string environment : {"", "LC_ALL=C ", "env -i PATH=/usr/bin:/bin TERM=\"$TERM\" "}) {
    Probe probe(100, 30, environment);
    TmuxSession& terminal = probe.terminal();
    ASSERT_TRUE(terminal.waitForText(textQuestion)) << terminal.screenText();
    terminal.type("あいう");
    // The cursor behind the answer, which stands right after its prompt.
    ASSERT_TRUE(terminal.waitForCursor(15 + 6, 1)) << environment << terminal.screenText();
    terminal.press({"Enter"});
    ASSERT_TRUE(terminal.waitForText(numberQuestion)) << terminal.screenText();
    terminal.type("12");
    terminal.press({"Enter"});
    ASSERT_TRUE(probe.waitForEnd()) << terminal.screenText();

    std::vector<std::string> screen = terminal.screen();
    std::vector<std::string> expected = {"コンソールの試験", textPrompt + "あいう", "[あいう]",
                                         numberPrompt + "12", " 12",
                                         // 79 bytes and a double-byte character: the last
                                         // column stays blank, even in this 100-column
                                         // terminal.
                                         std::string(79, '-'), "あ<", "end"};
    ASSERT_GE(screen.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(screen.begin(), screen.begin() + expected.size()), expected)
        << environment << terminal.screenText();
    EXPECT_EQ(probe.exitStatus(), 0) << environment;
    EXPECT_TRUE(probe.settingsRestored()) << environment;
  }
}

// Greek, box drawing and signs are double-byte characters of two cells that terminals draw
// one column wide: each stands on its two cells all the same, so that the cursor and every
// later edit find the screen as the grid has it.
TEST(TerminalConsole, DoubleByteCharactersStandOnTheirCellsWhateverWidthTheTerminalDraws) {
  Probe probe;
  TmuxSession& terminal = probe.terminal();
  ASSERT_TRUE(terminal.waitForText(textQuestion)) << terminal.screenText();
  terminal.type("α×─x");
  ASSERT_TRUE(terminal.waitForText(textPrompt + "α × ─ x\n")) << terminal.screenText();
  EXPECT_TRUE(terminal.waitForCursor(15 + 7, 1)) << terminal.screenText();
  terminal.press({"Home"});
  terminal.type("Q");
  ASSERT_TRUE(terminal.waitForText(textPrompt + "Qα × ─ x\n")) << terminal.screenText();
  EXPECT_TRUE(terminal.waitForCursor(16, 1)) << terminal.screenText();
  terminal.press({"End", "BSpace", "BSpace"});  // x and ─
  terminal.type("あ※");
  ASSERT_TRUE(terminal.waitForText(textPrompt + "Qα × あ※\n")) << terminal.screenText();
  EXPECT_TRUE(terminal.waitForCursor(15 + 9, 1)) << terminal.screenText();
  terminal.press({"Enter"});
  ASSERT_TRUE(terminal.waitForText("\n[Qα × あ※ ]\n")) << terminal.screenText();
}

// In a terminal narrower than the grid every row of the grid is one row of the screen, cut
// at the terminal's width: the cursor and the edits stay on their rows.
TEST(TerminalConsole, ANarrowTerminalShowsEachRowCutAtItsWidth) {
  Probe probe(60);
  TmuxSession& terminal = probe.terminal();
  ASSERT_TRUE(terminal.waitForText(textQuestion)) << terminal.screenText();
  terminal.type(std::string(60, 'x'));
  terminal.press({"Home"});
  terminal.type("Q");
  ASSERT_TRUE(terminal.waitForText(textPrompt + "Q" + std::string(44, 'x') + "\n\n"))
      << terminal.screenText();
  EXPECT_TRUE(terminal.waitForCursor(16, 1)) << terminal.screenText();
  terminal.press({"End"});
  terminal.type("yyyyyyyy");  // four on the prompt's row, beyond the screen; four on the next
  ASSERT_TRUE(terminal.waitForText(textPrompt + "Q" + std::string(44, 'x') + "\nyyyy\n"))
      << terminal.screenText();
  EXPECT_TRUE(terminal.waitForCursor(4, 2)) << terminal.screenText();
  terminal.press({"Home", "DC"});  // everything moves back one cell
  ASSERT_TRUE(terminal.waitForText(textPrompt + std::string(45, 'x') + "\nyyy\n"))
      << terminal.screenText();
  EXPECT_TRUE(terminal.waitForCursor(15, 1)) << terminal.screenText();
  terminal.press({"Enter"});
  ASSERT_TRUE(terminal.waitForText(numberQuestion)) << terminal.screenText();
  terminal.type("5");
  terminal.press({"Enter"});
  ASSERT_TRUE(probe.waitForEnd()) << terminal.screenText();
  std::vector<std::string> expected = {"コンソールの試験",
                                       textPrompt + std::string(45, 'x'),
                                       "yyy",
                                       std::string("[").append(59, 'x'),
                                       numberPrompt + "5",
                                       " 5",
                                       std::string(60, '-'),
                                       "あ<",
                                       "end"};
  std::vector<std::string> screen = terminal.screen();
  ASSERT_GE(screen.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(screen.begin(), screen.begin() + expected.size()), expected)
      << terminal.screenText();
  EXPECT_EQ(probe.exitStatus(), 0);
}

// The terminal's history and screen as one text, a line a row.
std::string historyText(const TmuxSession& terminal) {
  std::string text;
  for (const std::string& line : terminal.historyAndScreen()) text += line + "\n";
  return text;
}

// Waits until the terminal's history and screen are the probe's banner and then `rows`.
bool showsBannerAnd(const TmuxSession& terminal, const std::string& rows) {
  return waitUntil([&] { return historyText(terminal) == "コンソールの試験\n" + rows; });
}

// Waits until the cursor stands at `column` of the screen's row that shows `row`.
bool cursorOnRow(const TmuxSession& terminal, const std::string& row, int column) {
  return waitUntil(
      [&] { return terminal.cursorRowText() == row && terminal.cursor().first == column; });
}

// A terminal made narrower while an answer is typed rewraps its rows (pushing the rows at its
// top into its history); the rows of the answer are painted anew in place, cut at the new
// width, and again, whole, when the terminal is widened. The banner above stays as it was.
TEST(TerminalConsole, ATerminalResizedMidAnswerIsPaintedAnewInPlace) {
  Probe probe(80);
  TmuxSession& terminal = probe.terminal();
  ASSERT_TRUE(terminal.waitForText(textQuestion)) << terminal.screenText();
  terminal.type(std::string(70, 'x'));  // 65 on the prompt's row, 5 on the next
  ASSERT_TRUE(terminal.waitForCursor(5, 2)) << terminal.screenText();
  terminal.resize(60, 30);
  ASSERT_TRUE(showsBannerAnd(terminal, textPrompt + std::string(45, 'x') + "\nxxxxx\n"))
      << historyText(terminal);
  EXPECT_TRUE(cursorOnRow(terminal, "xxxxx", 5)) << terminal.screenText();
  terminal.press({"Home"});
  terminal.type("Q");
  const std::string cutRow = textPrompt + "Q" + std::string(44, 'x');
  ASSERT_TRUE(showsBannerAnd(terminal, cutRow + "\nxxxxxx\n")) << historyText(terminal);
  EXPECT_TRUE(cursorOnRow(terminal, cutRow, 16)) << terminal.screenText();
  terminal.resize(100, 30);
  const std::string wholeRow = textPrompt + "Q" + std::string(64, 'x');
  ASSERT_TRUE(showsBannerAnd(terminal, wholeRow + "\nxxxxxx\n")) << historyText(terminal);
  EXPECT_TRUE(cursorOnRow(terminal, wholeRow, 16)) << terminal.screenText();
  terminal.press({"Enter"});
  ASSERT_TRUE(terminal.waitForText(std::string("[Q").append(70, 'x').append("]")))
      << terminal.screenText();
}

// In a terminal lower than the answer being typed, the rows that the cursor goes to are shown.
TEST(TerminalConsole, ATerminalLowerThanTheAnswerShowsTheCursorsRow) {
  Probe probe(100, 2);
  TmuxSession& terminal = probe.terminal();
  ASSERT_TRUE(terminal.waitForText(textQuestion)) << terminal.screenText();
  terminal.type(std::string(150, 'x'));  // 65, 80 and 5 on three rows
  ASSERT_TRUE(terminal.waitForScreen([](const std::string& screen) {
    return screen == std::string(80, 'x') + "\nxxxxx\n";
  })) << terminal.screenText();
  terminal.press({"Home"});
  terminal.type("Q");
  ASSERT_TRUE(terminal.waitForScreen([](const std::string& screen) {
    return screen == textPrompt + "Q" + std::string(64, 'x') + "\n" + std::string(80, 'x') + "\n";
  })) << terminal.screenText();
  EXPECT_TRUE(terminal.waitForCursor(16, 0)) << terminal.screenText();
  terminal.press({"End"});
  ASSERT_TRUE(terminal.waitForScreen([](const std::string& screen) {
    return screen == std::string(80, 'x') + "\nxxxxxx\n";
  })) << terminal.screenText();
  EXPECT_TRUE(terminal.waitForCursor(6, 1)) << terminal.screenText();
  terminal.press({"Enter"});
  ASSERT_TRUE(terminal.waitForText(numberQuestion)) << terminal.screenText();
  terminal.type("1");
  terminal.press({"Enter"});
  ASSERT_TRUE(probe.waitForEnd()) << terminal.screenText();
  EXPECT_EQ(probe.exitStatus(), 0);
}

// The screen's rows as one text: a row's trailing blanks (where a double-byte character did
// not fit) removed, the rows joined.
std::string joinedRows(const std::string& screen) {
  std::string joined;
  for (char c : screen) {
    if (c != '\n') joined += c;
  }
  return joined;
}

// 900 bytes pasted at once: the first 127 characters (254 bytes) fill the queue and the rest
// of the paste is dropped, so the answer ends on a whole character; what is typed next is
// taken again.
TEST(TerminalConsole, ALongPasteIsCutAtACharacterAndTheRestDropped) {
  Probe probe;
  TmuxSession& terminal = probe.terminal();
  ASSERT_TRUE(terminal.waitForText(textQuestion)) << terminal.screenText();
  std::string paste;
  for (int n = 0; n < 60; ++n) paste += "あいうえお";
  terminal.paste(paste);
  std::string kept;
  for (int n = 0; n < 127; ++n) kept += paste.substr(3 * (n % 5), 3);
  ASSERT_TRUE(terminal.waitForScreen([&](const std::string& screen) {
    return joinedRows(screen).find(textPrompt + kept) != std::string::npos;
  })) << terminal.screenText();
  terminal.type("!");
  terminal.press({"Enter"});
  ASSERT_TRUE(terminal.waitForText(numberQuestion)) << terminal.screenText();
  EXPECT_NE(joinedRows(terminal.screenText()).find("[" + kept + "!]"), std::string::npos)
      << terminal.screenText();
}

// The bytes of one character sent 100 ms apart, as over a slow link, make the character.
TEST(TerminalConsole, ACharacterWhoseBytesComeSlowlyArrivesWhole) {
  Probe probe;
  TmuxSession& terminal = probe.terminal();
  ASSERT_TRUE(terminal.waitForText(textQuestion)) << terminal.screenText();
  for (std::string byte : {"\xe3", "\x81", "\x82"}) {
    terminal.sendBytes(byte);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  terminal.press({"Enter"});
  ASSERT_TRUE(terminal.waitForText("\n[あ]\n")) << terminal.screenText();
}

// A terminal that cannot move its cursor (dumb), or of a type that terminfo does not know,
// gets what a pipe gets: lines, no cursor sequences (the terminal's output recorded by
// script(1) has no ESC at all), the typed line shown once, by the terminal itself.
TEST(TerminalConsole, ATerminalThatCannotMoveItsCursorIsUsedAsAPipeIs) {
  for (std::string type : {"dumb", "no-such-terminal"}) {
    TerminalRun run("script -qfec \"TERM=" + type + " " + CONSOLE_PROBE +
                    "\" ../record/typescript");
    TmuxSession& terminal = run.terminal();
    ASSERT_TRUE(terminal.waitForText(textQuestion)) << terminal.screenText();
    terminal.type("あいう");
    terminal.press({"Enter"});
    ASSERT_TRUE(terminal.waitForText(numberQuestion)) << terminal.screenText();
    terminal.type("12");
    terminal.press({"Enter"});
    ASSERT_TRUE(run.waitForEnd()) << terminal.screenText();
    EXPECT_EQ(run.exitStatus(), 0) << type;
    const std::vector<std::string> expected = {"コンソールの試験", textPrompt + "あいう",
                                               "[あいう]", numberPrompt + "12", " 12"};
    std::vector<std::string> screen = terminal.screen();
    ASSERT_GE(screen.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(screen.begin(), screen.begin() + expected.size()), expected)
        << type << terminal.screenText();
    const std::string typescript = contentIfAny(run.recordFile("typescript"));
    EXPECT_NE(typescript.find("[あいう]"), std::string::npos) << type << typescript;
    EXPECT_EQ(typescript.find('\x1b'), std::string::npos) << type << typescript;
  }
}

TEST(TerminalConsole, EditingKeysChangeTheAnswer) {
  Probe probe;
  TmuxSession& terminal = probe.terminal();
  ASSERT_TRUE(terminal.waitForText(textQuestion)) << terminal.screenText();
  terminal.type("abcd");
  terminal.press({"Left", "Left", "BSpace", "IC"});  // "acd", then overwrite
  terminal.type("X");                                // "aXd"
  terminal.press({"Home"});
  terminal.type("あ");  // overwrites "a"
  terminal.press({"End"});
  terminal.type("!");
  ASSERT_TRUE(terminal.waitForText(textPrompt + "あXd!")) << terminal.screenText();
  terminal.press({"Enter"});
  ASSERT_TRUE(terminal.waitForText("[あXd!]")) << terminal.screenText();
  terminal.type("3");
  terminal.press({"Left", "DC", "Enter"});  // Delete at the cursor: the line becomes empty
  ASSERT_TRUE(terminal.waitForText("もう一度入力してください")) << terminal.screenText();
  terminal.type("4");
  terminal.press({"Enter"});
  ASSERT_TRUE(probe.waitForEnd()) << terminal.screenText();
  EXPECT_NE(terminal.screenText().find(numberQuestion + "\nもう一度入力してください\n" +
                                       numberPrompt + "4\n 4\n"),
            std::string::npos)
      << terminal.screenText();
}

// In a terminal of exactly 80 columns the terminal's own wrap must not add to the grid's.
TEST(TerminalConsole, EditingALineThatWrapsRedrawsBothRows) {
  for (int columns : {80, 100}) {
    Probe probe(columns);
    TmuxSession& terminal = probe.terminal();
    ASSERT_TRUE(terminal.waitForText(textQuestion)) << terminal.screenText();
    terminal.type(std::string(85, 'x'));  // the prompt takes 15 columns: 65 fit on its row
    terminal.press({"Home"});
    terminal.type("あ");
    std::string rows =
        textPrompt + "あ" + std::string(63, 'x') + "\n" + std::string(22, 'x') + "\n";
    ASSERT_TRUE(terminal.waitForText(rows)) << terminal.screenText();
    terminal.press({"Home", "DC"});
    rows = textPrompt + std::string(65, 'x') + "\n" + std::string(20, 'x') + "\n";
    ASSERT_TRUE(terminal.waitForText(rows)) << terminal.screenText();
    terminal.press({"Enter"});
    ASSERT_TRUE(terminal.waitForText(
        std::string("[").append(79, 'x').append("\n").append(6, 'x').append("]")))
        << terminal.screenText();
  }
}

// Escape and the function keys type nothing; the reports that wait for a key take them.
TEST(TerminalConsole, EscapeAndFunctionKeysTypeNothingAndEndTheReports) {
  for (std::string key : {"Escape", "F5"}) {
    Probe probe;
    TmuxSession& terminal = probe.terminal();
    ASSERT_TRUE(terminal.waitForText(textQuestion)) << terminal.screenText();
    terminal.type("a");
    terminal.press({"Escape", "F1", "F5", "F12", "Escape"});
    terminal.type("b");
    terminal.press({"Enter"});
    ASSERT_TRUE(terminal.waitForText("[ab]")) << terminal.screenText();
    ASSERT_TRUE(terminal.waitForText(numberQuestion)) << terminal.screenText();
    terminal.press({"C-c"});
    ASSERT_TRUE(terminal.waitForText(pressAnyKey)) << terminal.screenText();
    EXPECT_NE(probe.programPid(), 0) << "the interruption waits for a key";
    terminal.press({key});
    ASSERT_TRUE(probe.waitForEnd()) << key << terminal.screenText();
    EXPECT_EQ(probe.exitStatus(), 2) << key;
    EXPECT_TRUE(probe.settingsRestored()) << key;
  }
}

TEST(TerminalConsole, AWrongNumberIsAskedAgain) {
  Probe probe;
  TmuxSession& terminal = probe.terminal();
  ASSERT_TRUE(terminal.waitForText(textQuestion)) << terminal.screenText();
  terminal.press({"Enter"});
  ASSERT_TRUE(terminal.waitForText(numberQuestion)) << terminal.screenText();
  terminal.type("abc");
  terminal.press({"Enter"});
  ASSERT_TRUE(terminal.waitForText("もう一度入力してください")) << terminal.screenText();
  terminal.type("7");
  terminal.press({"Enter"});
  ASSERT_TRUE(probe.waitForEnd()) << terminal.screenText();
  EXPECT_NE(terminal.screenText().find(numberPrompt + "abc\nもう一度入力してください\n" +
                                       numberPrompt + "7\n 7\n"),
            std::string::npos)
      << terminal.screenText();
  EXPECT_EQ(probe.exitStatus(), 0);
}

TEST(TerminalConsole, CtrlCAtAQuestionInterrupts) {
  Probe probe;
  TmuxSession& terminal = probe.terminal();
  ASSERT_TRUE(terminal.waitForText(textQuestion)) << terminal.screenText();
  terminal.type("ab");
  terminal.press({"C-c"});
  ASSERT_TRUE(terminal.waitForText(pressAnyKey)) << terminal.screenText();
  EXPECT_EQ(lineWith(terminal.screenText(), "中断しました"), "中断しました PASKEN[2行]");
  EXPECT_EQ(probe.programPid() != 0, true);  // still waiting for the key
  terminal.type("x");
  ASSERT_TRUE(probe.waitForEnd()) << terminal.screenText();
  EXPECT_EQ(probe.exitStatus(), 2);
  EXPECT_TRUE(probe.settingsRestored());
}

TEST(TerminalConsole, CtrlCWhileTheProgramWorksInterruptsAtAStatement) {
  Probe probe;
  TmuxSession& terminal = probe.terminal();
  ASSERT_TRUE(terminal.waitForText(textQuestion)) << terminal.screenText();
  terminal.type("work");
  terminal.press({"Enter"});
  ASSERT_TRUE(terminal.waitForText(numberQuestion)) << terminal.screenText();
  terminal.type("1");
  terminal.press({"Enter"});
  ASSERT_TRUE(terminal.waitForText("\nあ<")) << terminal.screenText();
  terminal.press({"C-c"});
  ASSERT_TRUE(terminal.waitForText(pressAnyKey)) << terminal.screenText();
  std::string pause = lineWith(terminal.screenText(), "中断しました");
  const int step = pausedAtStep(pause);
  EXPECT_TRUE(step >= 100 && step <= 199) << pause;
  EXPECT_EQ(pause, "中断しました PASKEN[" + std::to_string(step) + "行]");
  terminal.press({"Enter"});
  ASSERT_TRUE(probe.waitForEnd()) << terminal.screenText();
  EXPECT_EQ(probe.exitStatus(), 2);
  EXPECT_TRUE(probe.settingsRestored());
  EXPECT_EQ(terminal.screenText().find("end"), std::string::npos);
}

TEST(TerminalConsole, AnUntrappedErrorIsReportedAndEndsAfterAKey) {
  Probe probe;
  TmuxSession& terminal = probe.terminal();
  ASSERT_TRUE(terminal.waitForText(textQuestion)) << terminal.screenText();
  terminal.press({"Enter"});
  ASSERT_TRUE(terminal.waitForText(numberQuestion)) << terminal.screenText();
  terminal.type(std::string("&H1").append(32, '0'));  // 2^128, beyond a single's range
  terminal.press({"Enter"});
  ASSERT_TRUE(terminal.waitForText(pressAnyKey)) << terminal.screenText();
  EXPECT_EQ(lineWith(terminal.screenText(), "PASKEN"), "PASKEN [3行]:エラー[6]");
  terminal.press({"Escape"});
  ASSERT_TRUE(probe.waitForEnd()) << terminal.screenText();
  EXPECT_EQ(probe.exitStatus(), 1);
  EXPECT_TRUE(probe.settingsRestored());
}

TEST(TerminalConsole, CtrlXAtAQuestionIsAnInterruption) {
  Probe probe;
  TmuxSession& terminal = probe.terminal();
  ASSERT_TRUE(terminal.waitForText(textQuestion)) << terminal.screenText();
  terminal.press({"C-x"});
  ASSERT_TRUE(terminal.waitForText(pressAnyKey)) << terminal.screenText();
  EXPECT_EQ(lineWith(terminal.screenText(), "中断しました"), "中断しました PASKEN[2行]");
  terminal.press({"Enter"});
  ASSERT_TRUE(probe.waitForEnd()) << terminal.screenText();
  EXPECT_EQ(probe.exitStatus(), 2);
  EXPECT_TRUE(probe.settingsRestored());
}

TEST(TerminalConsole, AHungUpTerminalEndsTheProgram) {
  Probe probe;
  TmuxSession& terminal = probe.terminal();
  ASSERT_TRUE(terminal.waitForText(textQuestion)) << terminal.screenText();
  terminal.killServer();
  ASSERT_TRUE(waitUntil([&] { return !probe.probeStatus().empty(); }));
  EXPECT_EQ(probe.probeStatus(), "2\n");
}

TEST(TerminalConsole, SignalsGiveTheTerminalBack) {
  struct Case {
    int signal;
    int status;
  };
  // SIGTERM ends the program as a closed window does; SIGSEGV kills it all the same.
  for (Case c : {Case{SIGTERM, 2}, Case{SIGSEGV, 128 + SIGSEGV}}) {
    Probe probe;
    TmuxSession& terminal = probe.terminal();
    ASSERT_TRUE(terminal.waitForText(textQuestion)) << terminal.screenText();
    int pid = probe.programPid();
    ASSERT_NE(pid, 0);
    ::kill(pid, c.signal);
    ASSERT_TRUE(probe.waitForEnd()) << terminal.screenText();
    EXPECT_EQ(probe.exitStatus(), c.status) << c.signal;
    EXPECT_TRUE(probe.settingsRestored()) << c.signal;
  }
}

}  // namespace
}  // namespace pasken::test
