#include "channels/console/posix/terminal_screen.h"

#include <gtest/gtest.h>

#include "tests/channels/console/grid_text.h"

namespace pasken {
namespace {

using test::a;

const std::string x70(70, 'x');

TerminalCapabilities capabilitiesOf(const std::string& type) {
  std::optional<TerminalCapabilities> capabilities = TerminalCapabilities::ofType(type);
  EXPECT_TRUE(capabilities) << type;
  return capabilities.value_or(TerminalCapabilities{});
}

// What a terminal of `size` is sent for `text` written from the start of a line.
std::string shown(TerminalSize size, const std::string& text, const std::string& type = "xterm") {
  TerminalScreen screen("UTF-8", capabilitiesOf(type), size);
  return screen.show(text);
}

TEST(TerminalScreen, EveryCharacterStandsOnItsCellsAndNoRowPassesTheScreensWidth) {
  struct Case {
    const char* name;
    TerminalSize size;
    std::string text;
    std::string bytes;
    std::string type = "xterm";
  };
  const Case cases[] = {
      {"single-byte text as it is", {80, 24}, "ab\r\ncd", "ab\r\ncd"},
      {"a double-byte character: its cells blanked, the cursor put behind them",
       {80, 24},
       "x" + a + "y",
       "x\x1b[2Xあ\r\x1b[3Cy"},
      {"a terminal that cannot blank cells: two blanks written instead",
       {80, 24},
       "x" + a + "y",
       "x  \r\x1b[1Cあ\r\x1b[3Cy",
       "vt100"},
      {"a row cut at the screen's width", {6, 24}, "abcdefgh\r\nij", "abcdef\r\nij"},
      {"a double-byte character that the cut halves: its first cell blank",
       {4, 24},
       "abc" + a + "d",
       "abc "},
      {"control bytes as blanks", {80, 24}, "a\tb\x1b", "a b "},
      {"no character in the terminal's set", {80, 24}, "a\x80", "a?"},
  };
  for (const Case& c : cases) EXPECT_EQ(shown(c.size, c.text, c.type), c.bytes) << c.name;
}

// The screen's rows that show the grid are those the console went through and the screen
// still has; a row beyond them may be off the screen, so the rows from it on are painted anew
// from the nearest known row, in place.
TEST(TerminalScreen, ARowThatMayBeOffTheScreenIsReachedByPaintingAnew) {
  TextGrid grid;
  TerminalScreen screen("UTF-8", capabilitiesOf("xterm"), {100, 2});
  const std::string text = std::string("P? ").append(77, 'x').append(85, 'y');  // three rows
  const std::string laidOut = grid.write(text);
  EXPECT_EQ(screen.show(laidOut), laidOut);
  grid.setCursor({3, 0});  // Home: the row the screen scrolled away
  EXPECT_EQ(screen.moveCursor(grid, -2), "\r\x1b[1A\rP? " + std::string(77, 'x') + "\x1b[K\r\n\r" +
                                             std::string(80, 'y') + "\x1b[K\x1b[J\x1b[1A\r\x1b[3C");
  grid.setCursor({0, 1});
  EXPECT_EQ(screen.moveCursor(grid, 1), "\x1b[1B\r") << "a row that the screen shows";
  grid.setCursor({5, 2});
  EXPECT_EQ(screen.moveCursor(grid, 1), "\r\n\ryyyyy\x1b[K\r\x1b[5C") << "below the screen";
}

// Only rows that the new width shows otherwise are painted again, in place: nothing above them
// is touched, nor is the screen cleared.
TEST(TerminalScreen, ResizingPaintsAnewOnlyTheRowsTheNewWidthChanges) {
  const std::string typedLine = std::string("P? ").append(82, 'x');  // 77 and 5
  struct Case {
    const char* name;
    TerminalSize before;
    std::string text;
    TerminalSize after;
    std::string bytes;
  };
  const Case cases[] = {
      {"larger still", {100, 30}, "first\r\n" + a + "b", {120, 40}, ""},
      {"as large as the grid", {100, 30}, "first\r\n" + a + "b", {80, 24}, ""},
      {"narrower, but every row fits", {100, 30}, "first\r\n" + a + "b", {60, 24}, ""},
      {"lower", {100, 30}, "first\r\n" + x70, {100, 10}, ""},
      {"wider than a row cut before: the row shown whole",
       {60, 30},
       "first\r\n" + x70,
       {100, 30},
       "\r\r" + x70 + "\x1b[K\x1b[J\r\x1b[70C"},
      {"narrower than the rows of the line being typed: those rows cut anew, from where the "
       "terminal rewrapped them",
       {80, 30},
       "first\r\n" + typedLine,
       {60, 30},
       "\r\x1b[2A\rP? " + std::string(57, 'x') + "\x1b[K\r\n\rxxxxx\x1b[K\x1b[J\r\x1b[5C"},
      {"narrower than a row above the line: left as the terminal has it",
       {80, 30},
       x70 + "\r\nshort",
       {60, 30},
       ""},
  };
  for (const Case& c : cases) {
    TextGrid grid;
    TerminalScreen screen("UTF-8", capabilitiesOf("xterm"), c.before);
    screen.show(grid.write(c.text));
    EXPECT_EQ(screen.resize(grid, c.after), c.bytes) << c.name;
  }
}

// After a resize the rows that the terminal may have rewrapped are no longer known: the
// cursor reaches them by painting anew.
TEST(TerminalScreen, ARowRewrappedByAResizeIsReachedByPaintingAnew) {
  TextGrid grid;
  TerminalScreen screen("UTF-8", capabilitiesOf("xterm"), {80, 30});
  screen.show(grid.write(x70 + "\r\nshort"));
  EXPECT_EQ(screen.resize(grid, {60, 30}), "");
  grid.setCursor({3, 0});
  EXPECT_EQ(screen.moveCursor(grid, -1),
            "\r\r" + std::string(60, 'x') + "\x1b[K\r\n\rshort\x1b[K\x1b[J\x1b[1A\r\x1b[3C");
}

// After the shell wrote its lines (the program was stopped), the line being typed is painted
// again from where the shell left the cursor, with the cursor where it was in it.
TEST(TerminalScreen, TheLineBeingTypedIsPaintedAgainWhereTheCursorNowIs) {
  TextGrid grid;
  TerminalScreen screen("UTF-8", capabilitiesOf("xterm"), {100, 30});
  screen.show(grid.write("first\r\nP? " + std::string(82, 'x')));
  grid.setCursor({3, 1});
  screen.moveCursor(grid, -1);
  EXPECT_EQ(screen.repaintHere(grid),
            "\rP? " + std::string(77, 'x') + "\x1b[K\r\n\rxxxxx\x1b[K\x1b[J\x1b[1A\r\x1b[3C");
}

}  // namespace
}  // namespace pasken
