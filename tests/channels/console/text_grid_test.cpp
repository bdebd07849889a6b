/*
 * Writes bytes to a fresh grid of 80 columns by 24 rows and checks the row texts, the cursor
 * (column first, then row) and the string that write returns, which is the input plus the blanks
 * and line ends that wrapping inserted. A full row leaves the cursor at column 80, and only the
 * next text byte moves it to a new row. The static positionAfter must follow the same rule without
 * a grid.
 */
#include "channels/console/text_grid.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/channels/console/grid_text.h"

namespace pasken {
namespace {

using test::a;
using test::padded;

TEST(TextGrid, StartsBlankWithTheCursorTopLeft) {
  TextGrid grid;
  EXPECT_EQ(grid.cursor(), (GridPosition{0, 0}));
  for (int row = 0; row < TextGrid::rows; ++row) EXPECT_EQ(grid.rowText(row), padded(""));
}

TEST(TextGrid, CarriageReturnAndLineFeed) {
  TextGrid grid;
  EXPECT_EQ(grid.write("abc\rX"), "abc\rX");  // CR back to column 0; text overwrites
  EXPECT_EQ(grid.rowText(0), padded("Xbc"));
  grid.write("\nY");  // LF keeps the column
  EXPECT_EQ(grid.rowText(1), padded(" Y"));
  grid.write("\r\nZ");
  EXPECT_EQ(grid.rowText(2), padded("Z"));
  EXPECT_EQ(grid.cursor(), (GridPosition{1, 2}));
}

TEST(TextGrid, WrapsAtTheRightEdge) {
  TextGrid grid;
  std::string shown = grid.write(std::string(85, 'x'));
  EXPECT_EQ(shown, std::string(80, 'x') + "\r\n" + std::string(5, 'x'));
  EXPECT_EQ(grid.rowText(0), std::string(80, 'x'));
  EXPECT_EQ(grid.rowText(1), padded("xxxxx"));
  EXPECT_EQ(grid.cursor(), (GridPosition{5, 1}));
}

TEST(TextGrid, AFullLineFollowedByALineEndTakesOneRow) {
  TextGrid grid;
  grid.write(std::string(80, 'x'));
  EXPECT_EQ(grid.cursor(), (GridPosition{80, 0}));
  // The wrap still pending at column 80 adds nothing here: CR goes back to column 0 and LF down to
  // row 1, so no empty row comes between.
  EXPECT_EQ(grid.write("\r\ny"), "\r\ny");
  EXPECT_EQ(grid.rowText(1), padded("y"));
}

TEST(TextGrid, NeverSplitsADoubleByteCharacter) {
  TextGrid fits;
  fits.write(std::string(78, 'x') + a);  // columns 78 and 79
  EXPECT_EQ(fits.rowText(0), std::string(78, 'x') + a);
  EXPECT_EQ(fits.cursor(), (GridPosition{80, 0}));

  TextGrid wraps;
  // After 79 bytes only column 79 is free, so a blank fills it and both bytes of the character go
  // to row 1.
  std::string shown = wraps.write("\r" + std::string(79, 'y') + a + "b");
  EXPECT_EQ(shown, "\r" + std::string(79, 'y') + " \r\n" + a + "b");
  EXPECT_EQ(wraps.rowText(0), std::string(79, 'y') + " ");  // the last column left blank
  EXPECT_EQ(wraps.rowText(1), padded(a + "b"));
  EXPECT_EQ(wraps.cursor(), (GridPosition{3, 1}));
}

TEST(TextGrid, TheLastColumnIsBlankedEvenOverOldText) {
  TextGrid grid;
  // The CR and 79 new bytes leave the old o in column 79, so the blank has to be really written
  // there.
  grid.write(std::string(80, 'o') + "\r" + std::string(79, 'n') + a);
  EXPECT_EQ(grid.rowText(0), std::string(79, 'n') + " ");
  EXPECT_EQ(grid.rowText(1), padded(a));
}

TEST(TextGrid, ScrollsUpBelowTheLastRow) {
  TextGrid grid;
  for (int line = 0; line < 25; ++line)
    grid.write(std::string("L").append(std::to_string(line)).append("\r\n"));
  // 25 line ends from row 0: the text of lines 0 and 1 has scrolled away.
  EXPECT_EQ(grid.rowText(0), padded("L2"));
  EXPECT_EQ(grid.rowText(22), padded("L24"));
  EXPECT_EQ(grid.rowText(23), padded(""));
  EXPECT_EQ(grid.cursor(), (GridPosition{0, 23}));
}

TEST(TextGrid, WrappingOnTheLastRowScrolls) {
  TextGrid grid;
  grid.write(std::string(23, '\n') + "top");
  EXPECT_EQ(grid.rowText(23), padded("top"));
  grid.write(std::string(80, 'z'));
  // 77 of the 80 bytes fill the row after "top"; the other 3 wrap, which scrolls that row up to
  // 22.
  EXPECT_EQ(grid.rowText(22), "top" + std::string(77, 'z'));
  EXPECT_EQ(grid.rowText(23), padded("zzz"));
}

TEST(TextGrid, PositionAfterFollowsTheWrapRuleWithoutScrolling) {
  struct Case {
    GridPosition start;
    std::string text;
    GridPosition end;
  };
  // From column 70, ten of the 20 bytes fill row 23 and ten land on row 24, one past the grid.
  const Case cases[] = {
      {{0, 0}, "", {0, 0}},
      {{10, 3}, "abc", {13, 3}},
      {{75, 0}, "abcde", {80, 0}},
      {{75, 0}, "abcdef", {1, 1}},
      {{79, 0}, a, {2, 1}},
      {{78, 0}, a, {80, 0}},
      {{70, 23}, std::string(20, 'x'), {10, 24}},  // passes the last row
      {{80, 5}, "x", {1, 6}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextGrid::positionAfter(c.start, c.text), c.end) << c.text;
  }
}

}  // namespace
}  // namespace pasken
