#include "channels/console/posix/pipe_console.h"

#include <gtest/gtest.h>

#include "channels/console/text_grid.h"
#include "channels/errors/program_end.h"
#include "tests/support/posix/console_streams.h"

namespace pasken {
namespace {

using test::ConsoleStreams;

// The bytes a stream shows are the ones written; the grid they were written into is not read.
const TextGrid grid;

std::string queued(KeyQueue& queue) {
  std::string keys;
  while (!queue.empty()) keys += static_cast<char>(queue.pop());
  return keys;
}

TEST(PipeConsole, ShowsTextAsUtf8LinesAtOnce) {
  ConsoleStreams streams;
  PipeConsole console(streams.input(), streams.output(), streams.bell(), "UTF-8");
  console.show(grid, "\x82\xa0\r\n");
  EXPECT_EQ(streams.outputText(), "あ\n");
  console.show(grid, "a\r");  // a line end cut in two
  console.show(grid, "\nb\rc");
  EXPECT_EQ(streams.outputText(), "あ\na\nb\rc");
  console.show(grid, "\r");
  console.show(grid, "d");
  EXPECT_EQ(streams.outputText(), "あ\na\nb\rc\rd");
}

TEST(PipeConsole, PassesShiftJisThroughInAShiftJisLocale) {
  ConsoleStreams streams;
  PipeConsole console(streams.input(), streams.output(), streams.bell(), "SHIFT_JIS");
  console.show(grid, "\x82\xa0\r\n");
  EXPECT_EQ(streams.outputText(), "\x82\xa0\n");
}

TEST(PipeConsole, QueuesOneTypedLineAtATimeFollowedByEnter) {
  ConsoleStreams streams("10\nあ b\r\nlast");
  PipeConsole console(streams.input(), streams.output(), streams.bell(), "UTF-8");
  KeyQueue queue;
  console.waitForKeys(queue);
  EXPECT_EQ(queued(queue), "10\r");
  console.waitForKeys(queue);
  EXPECT_EQ(queued(queue), "\x82\xa0 b\r");  // CR LF ends a line as LF does
  console.waitForKeys(queue);
  EXPECT_EQ(queued(queue), "last\r");  // a last line without its line end
  try {
    console.waitForKeys(queue);
    FAIL() << "the end of the input did not end the program";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitStatus, 2);
  }
}

TEST(PipeConsole, ALineLongerThanTheQueueFollowsAsTheQueueEmpties) {
  std::string line(300, 'x');
  ConsoleStreams streams(line + "\nnext\n");
  PipeConsole console(streams.input(), streams.output(), streams.bell(), "UTF-8");
  KeyQueue queue;
  console.waitForKeys(queue);
  EXPECT_TRUE(queue.full());
  std::string keys = queued(queue);
  console.waitForKeys(queue);
  keys += queued(queue);
  EXPECT_EQ(keys, line + "\r");
  console.waitForKeys(queue);
  EXPECT_EQ(queued(queue), "next\r");
}

TEST(PipeConsole, DiscardsTheRestOfALineOnlyWhenAsked) {
  ConsoleStreams streams(std::string(260, 'a') + "\nb\n");
  PipeConsole console(streams.input(), streams.output(), streams.bell(), "UTF-8");
  KeyQueue queue;
  console.waitForKeys(queue);
  queue.clear();
  console.discardTypedInput();
  console.waitForKeys(queue);
  EXPECT_EQ(queued(queue), "b\r");
}

// The line editor shows a typed line back key by key and then its line end. A terminal has
// shown that itself as it was typed (pasken | tee log), so it is not written again; a typed
// line from a file is.
TEST(PipeConsole, ATypedLineIsShownBackOnlyWhenNoTerminalShowedIt) {
  for (bool inputEchoed : {false, true}) {
    ConsoleStreams streams("10\n");
    {
      PipeConsole console(streams.input(), streams.output(), streams.bell(), "UTF-8", inputEchoed);
      KeyQueue queue;
      console.show(grid, "? ");
      console.waitForKeys(queue);
      for (const char* echo : {"1", "0", "\r\n"}) console.show(grid, echo);
      console.show(grid, "next\r\n");
    }
    EXPECT_EQ(streams.outputText(), inputEchoed ? "? next\n" : "? 10\nnext\n") << inputEchoed;
  }
}

// What comes after the program (the shell's prompt) starts on a line of its own: a last line
// left open (a question when the input ended) is ended, unless the terminal's own echo of a
// typed line ended it.
TEST(PipeConsole, TheLastLineIsEndedWhenTheConsoleEnds) {
  struct Case {
    const char* name;
    std::string typed;
    bool inputEchoed;
    std::string shown;
    std::string output;
  };
  const Case cases[] = {
      {"a question left open", "", false, "? ", "? \n"},
      {"a line ended", "", false, "end\r\n", "end\n"},
      {"a line end cut in two", "", false, "end\r", "end\n"},
      {"a key typed at a terminal", "\n", true, "any key", "any key"},
  };
  for (const Case& c : cases) {
    ConsoleStreams streams(c.typed);
    {
      PipeConsole console(streams.input(), streams.output(), streams.bell(), "UTF-8",
                          c.inputEchoed);
      console.show(grid, c.shown);
      KeyQueue queue;
      if (!c.typed.empty()) console.waitForKeys(queue);
    }
    EXPECT_EQ(streams.outputText(), c.output) << c.name;
  }
}

TEST(PipeConsole, BeepsWithTheBelByte) {
  ConsoleStreams streams;
  PipeConsole console(streams.input(), streams.output(), streams.bell(), "UTF-8");
  console.beep();
  console.beep();
  EXPECT_EQ(streams.bellText(), "\a\a");
  EXPECT_EQ(streams.outputText(), "");
}

}  // namespace
}  // namespace pasken
