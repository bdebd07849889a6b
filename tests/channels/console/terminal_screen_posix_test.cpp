#include "channels/console/posix/terminal_screen.h"

#include <gtest/gtest.h>

namespace pasken {
namespace {

const std::string a = "\x82\xa0";  // あ, two cells
const std::string clear = "\x1b[H\x1b[2J";

// What a terminal of `size` is sent for `text` written from the start of a line.
std::string shown(TerminalSize size, const std::string& text) {
  TerminalScreen screen("UTF-8", size);
  return screen.show(text);
}

TEST(TerminalScreen, EveryCharacterStandsOnItsCellsAndNoRowPassesTheScreensWidth) {
  struct Case {
    const char* name;
    TerminalSize size;
    std::string text;
    std::string bytes;
  };
  const Case cases[] = {
      {"single-byte text as it is", {80, 24}, "ab\r\ncd", "ab\r\ncd"},
      {"a double-byte character: its cells blanked, the cursor put behind them",
       {80, 24},
       "x" + a + "y",
       "x\x1b[2Xあ\r\x1b[3Cy"},
      {"a row cut at the screen's width", {6, 24}, "abcdefgh\r\nij", "abcdef\r\nij"},
      {"a double-byte character that the cut halves: its first cell blank",
       {4, 24},
       "abc" + a + "d",
       "abc "},
      {"control bytes as blanks", {80, 24}, "a\tb\x1b", "a b "},
      {"no character in the terminal's set", {80, 24}, "a\x80", "a?"},
  };
  for (const Case& c : cases) EXPECT_EQ(shown(c.size, c.text), c.bytes) << c.name;
}

// The screen's rows that show the grid are those the console went through; a row beyond them
// may be off the screen, so the screen is painted anew with the cursor's row on it.
TEST(TerminalScreen, ARowThatMayBeOffTheScreenIsReachedByPaintingAnew) {
  TextGrid grid;
  TerminalScreen screen("UTF-8", {100, 2});
  const std::string text = std::string("P? ").append(77, 'x').append(85, 'y');  // three rows
  const std::string laidOut = grid.write(text);
  EXPECT_EQ(screen.show(laidOut), laidOut);
  grid.setCursor({3, 0});  // Home
  EXPECT_EQ(screen.moveCursor(grid, -2), clear + "P? " + std::string(77, 'x') + "\r\n" +
                                             std::string(80, 'y') + "\x1b[1A\r\x1b[3C");
  grid.setCursor({0, 1});
  EXPECT_EQ(screen.moveCursor(grid, 1), "\x1b[1B\r") << "a row that the screen shows";
  grid.setCursor({5, 2});
  EXPECT_EQ(screen.moveCursor(grid, 1), clear + std::string(80, 'y') + "\r\nyyyyy\r\x1b[5C");
}

TEST(TerminalScreen, ResizingPaintsAnewOnlyWhereTheScreenIsSmallerThanTheGrid) {
  TextGrid grid;
  grid.write("first\r\n" + a + "b");
  TerminalScreen screen("UTF-8", {100, 30});
  screen.show("first\r\n" + a + "b");
  EXPECT_EQ(screen.resize(grid, {120, 40}), "") << "larger still";
  EXPECT_EQ(screen.resize(grid, {80, 24}), "") << "as large as the grid";
  EXPECT_EQ(screen.resize(grid, {60, 24}), clear + "first\r\n\x1b[2Xあ\r\x1b[2Cb\r\x1b[3C")
      << "narrower";
  EXPECT_EQ(screen.resize(grid, {60, 24}), "") << "the same size";
  EXPECT_EQ(screen.resize(grid, {100, 30}), clear + "first\r\n\x1b[2Xあ\r\x1b[2Cb\r\x1b[3C")
      << "back to a larger one";
}

}  // namespace
}  // namespace pasken
