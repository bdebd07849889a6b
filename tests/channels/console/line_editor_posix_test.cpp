/*
 * Drives the console line editor through a real pipe console and checks the line it returns, the
 * grid it leaves, the cursor and the number of beeps. Keys reach the editor either through the
 * display's key queue or as lines of the console's input stream. Successive reads on one window
 * share its grid, cursor and beep count, so later expectations in a test build on earlier reads.
 */
#include "channels/console/line_editor.h"

#include <gtest/gtest.h>

#include "channels/console/posix/pipe_console.h"
#include "channels/errors/program_end.h"
#include "channels/errors/runtime_error.h"
#include "tests/channels/console/grid_text.h"
#include "tests/support/posix/console_streams.h"

namespace pasken {
namespace {

using test::a;
using test::padded;

// The main window of a pipe console in Shift_JIS, so that the transcript holds the grid's
// bytes; keys are pushed into its queue, or typed as lines of its input.
struct Window {
  // Without typed text the input has nothing to give, so queued keys have to finish the read
  // themselves, with Enter for instance.
  explicit Window(std::string_view typed = "")
      : streams(typed),
        console(streams.input(), streams.output(), streams.bell(), "CP932"),
        display(console) {}

  // Queues all the keys before the editor starts. Each call makes a new editor on the same
  // display, so the insert mode starts afresh while the screen carries over. An empty optional
  // means the typing was interrupted.
  std::optional<std::string> read(std::string_view keys) {
    for (char code : keys) display.keys().push(code);
    return LineEditor(display).readLine();
  }
  // Counts from the creation of the window, not from the last read.
  std::size_t beeps() const { return streams.bellText().size(); }
  std::string row(int row) const { return display.grid().rowText(row); }

  // The declaration order matters: the console is built on the streams and the display on the
  // console.
  test::ConsoleStreams streams;
  PipeConsole console;
  WindowDisplay display;
};

// One key code as a one-byte string, so that keys and text can be joined into a single sequence.
std::string k(int code) { return std::string(1, static_cast<char>(code)); }

const std::string enter = k(key::enter);
const std::string left = k(key::left);
const std::string right = k(key::right);
const std::string home = k(key::home);
const std::string end = k(key::end);
const std::string backspace = k(key::backspace);
const std::string del = k(key::deleteKey);
const std::string insert = k(key::insert);
const std::string i = "\x82\xa2";  // い
const std::string u = "\x82\xa4";  // う

TEST(LineEditor, EditingKeys) {
  struct Case {
    const char* name;
    std::string keys;
    std::string line;
  };
  // Unquoted a, i and u are double-byte characters; quoted letters are single bytes. Overwriting
  // replaces one character by one, whatever their widths: あ typed over the first letter of "ab"
  // gives three bytes.
  const Case cases[] = {
      {"typing", "abc", "abc"},
      {"insert at the cursor", "abc" + left + left + "X", "aXbc"},
      {"overwrite after Insert", "abc" + left + left + insert + "XY", "aXY"},
      {"overwrite past the end appends", "abc" + left + insert + "XYZ", "abXYZ"},
      {"Home", "abc" + home + "X", "Xabc"},
      {"End", "abc" + home + end + "X", "abcX"},
      {"Right", "abc" + left + left + right + "X", "abXc"},
      {"Right stops at the end", "abc" + right + "d", "abcd"},
      {"Left stops at the start", "ab" + left + left + left + "X", "Xab"},
      {"Backspace", "abc" + left + backspace, "ac"},
      {"Backspace at the start", "abc" + home + backspace, "abc"},
      {"Delete", "abc" + home + del, "bc"},
      {"Delete at the end", "abc" + del, "abc"},
      {"Clear", "abcdef" + left + left + k(key::clear) + "x", "x"},
      {"Ctrl+E", "abcdef" + left + left + k(key::eraseToEnd) + "x", "abcdx"},
      {"ignored keys",
       "a" + k(key::up) + k(key::down) + k(key::pageUp) + k(key::pageDown) + k(9) + k(key::escape) +
           k(key::functionKey) + k(1) + "b",
       "ab"},
      {"a double-byte character", a + i, a + i},
      {"Left over a double-byte character", a + left + "b", "b" + a},
      {"Backspace removes both bytes", a + i + u + left + backspace, a + u},
      {"Delete removes both bytes", a + i + u + home + del, i + u},
      {"overwriting a double-byte character", a + i + home + insert + "x", "x" + i},
      {"overwriting with a double-byte character", "ab" + home + insert + a, a + "b"},
      {"a lead byte without its second byte", "a\x82" + enter, "a"},
  };
  for (const Case& c : cases) {
    Window window;
    EXPECT_EQ(window.read(c.keys + enter), c.line) << c.name;
    // The padding also proves that cells freed by a deletion are blanked.
    EXPECT_EQ(window.row(0), padded(c.line)) << c.name;  // what the window shows
    EXPECT_EQ(window.display.cursor(), (GridPosition{0, 1})) << c.name;
    EXPECT_EQ(window.beeps(), 0u) << c.name;
  }
}

TEST(LineEditor, EveryLineStartsInInsertMode) {
  // Were overwriting still on in the second read, X would replace c and give "Xd".
  Window window;
  EXPECT_EQ(window.read("ab" + insert + enter), "ab");
  EXPECT_EQ(window.read("cd" + home + "X" + enter), "Xcd");
}

TEST(LineEditor, StartsAtTheCursorAfterThePrompt) {
  Window window;
  // Home goes back to the first cell of the answer, not of the row, so the prompt survives.
  window.display.write("Q? ");
  EXPECT_EQ(window.read("10" + home + del + "2" + enter), "20");
  EXPECT_EQ(window.row(0), padded("Q? 20"));
}

TEST(LineEditor, EnterTakesTheWholeLineAndEmptiesTheQueue) {
  Window window;
  // Enter comes with the cursor behind the a, yet b and c belong to the answer.
  EXPECT_EQ(window.read("abc" + left + left + enter + "left over"), "abc");
  EXPECT_TRUE(window.display.keys().empty());
  EXPECT_EQ(window.display.cursor(), (GridPosition{0, 1}));
  EXPECT_EQ(window.streams.outputText(), "abc\n");
}

TEST(LineEditor, EditsALineThatWraps) {
  Window window;
  // 75 cells of prompt leave five on the row: "Xabcd" fills them and "efgh" wraps.
  std::string prompt(75, 'p');
  window.display.write(prompt);
  EXPECT_EQ(window.read("abcdefgh" + home + "X" + enter), "Xabcdefgh");
  EXPECT_EQ(window.row(0), prompt + "Xabcd");
  EXPECT_EQ(window.row(1), padded("efgh"));

  // Four deletions pull the rest up to the prompt's row, and the row below must be left blank.
  window.display.write(prompt);
  EXPECT_EQ(window.read("abcdefgh" + home + del + del + del + del + enter), "efgh");
  EXPECT_EQ(window.row(2), prompt + "efgh ");
  EXPECT_EQ(window.row(3), padded(""));
}

TEST(LineEditor, ADoubleByteCharacterWrapsWhole) {
  Window window;
  // After "ab" one cell of the row is left, too few for あ, so it stays blank.
  std::string prompt(77, 'p');
  window.display.write(prompt);
  EXPECT_EQ(window.read("ab" + a + enter), "ab" + a);
  EXPECT_EQ(window.row(0), prompt + "ab ");
  EXPECT_EQ(window.row(1), padded(a));

  window.display.write(prompt);
  EXPECT_EQ(window.read("ab" + a + home + del + enter), "b" + a);  // あ moves up a row
  EXPECT_EQ(window.row(2), prompt + "b" + a);
  EXPECT_EQ(window.row(3), padded(""));
}

TEST(LineEditor, RefusesBytesBeyondTwoHundredFiftyFive) {
  // Of 258 bytes three are refused, with a beep each. In the second line あ is refused whole with
  // one beep, and z still fits as byte 255.
  Window window(std::string(258, 'x') + "\n" + std::string(254, 'y') + a + "z\n");
  EXPECT_EQ(window.read(""), std::string(255, 'x'));
  EXPECT_EQ(window.beeps(), 3u);
  EXPECT_EQ(window.read(""), std::string(254, 'y') + "z");  // あ would make 256 bytes
  EXPECT_EQ(window.beeps(), 4u);
}

TEST(LineEditor, NeverPassesTheLastCellOfTheGrid) {
  Window window;
  // The prompt ends on the last row with ten cells free, so the eleventh x is refused. Enter then
  // scrolls the grid, which moves the line to row 22.
  std::string bottom = std::string(23, '\n') + std::string(70, 'p');
  window.display.write(bottom);
  EXPECT_EQ(window.read(std::string(11, 'x') + enter), std::string(10, 'x'));
  EXPECT_EQ(window.beeps(), 1u);
  EXPECT_EQ(window.row(22), std::string(70, 'p') + std::string(10, 'x'));

  window.display.write(bottom);
  // Nine letters leave a single cell, so the two-cell character is refused.
  EXPECT_EQ(window.read(std::string(9, 'x') + a + enter), std::string(9, 'x'));
  EXPECT_EQ(window.beeps(), 2u);
}

TEST(LineEditor, CtrlXShowsTheLineEndAndRaisesNinetyEight) {
  Window window;
  try {
    window.read("ab" + left + k(key::cancelLine));
    FAIL() << "no error raised";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), 98);
  }
  // The cursor was inside the line, yet it ends at the start of the next row.
  EXPECT_EQ(window.display.cursor(), (GridPosition{0, 1}));
}

TEST(LineEditor, CtrlCInterruptsTheTyping) {
  Window window;
  EXPECT_EQ(window.read("ab" + k(key::interrupt)), std::nullopt);
  // The interrupt stays pending after the read, so the caller can still act on it.
  EXPECT_TRUE(window.display.keys().interruptPending());
}

TEST(LineEditor, TheEndOfTheInputWhileWaitingEndsTheProgram) {
  // The input ends without a line break: what was typed still counts as a line, and only the next
  // read finds nothing.
  Window window("ab");
  EXPECT_EQ(window.read(""), "ab");
  EXPECT_THROW(window.read(""), ProgramEnd);
}

}  // namespace
}  // namespace pasken
