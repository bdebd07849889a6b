// The main window's text: 80 columns by 24 rows of byte cells with a cursor. A single-byte
// character takes one cell, a Shift_JIS double-byte character two. Writing lays the text out
// (wrap at the right edge, never splitting a double-byte character; scrolling at the bottom)
// and gives back the bytes a screen must show to end up with the same cells.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pasken {

struct GridPosition {
  int column = 0;
  int row = 0;
  bool operator==(const GridPosition&) const = default;
};

class TextGrid {
 public:
  static constexpr int columns = 80;
  static constexpr int rows = 24;

  TextGrid();

  // Writes `text` at the cursor: CR to column 0, LF one row down keeping the column, every
  // other byte into the cells. The result holds the same bytes with CR LF where a line wrapped
  // (and a blank where a double-byte character did not fit into the last column), so that no
  // line of it passes column 80. After the last column the cursor stands at column 80 until
  // the next byte wraps.
  std::string write(std::string_view text);

  GridPosition cursor() const { return cursor_; }
  void setCursor(GridPosition position) { cursor_ = position; }

  // The 80 bytes of a row (0 to 23).
  std::string rowText(int row) const;

  // Where the cursor would stand after writing the printable bytes `text` from `start`, with
  // the wrap rule of `write` but without scrolling: the row may pass the last one.
  static GridPosition positionAfter(GridPosition start, std::string_view text);

 private:
  void newRow(std::string& shown);
  void put(std::string_view character, std::string& shown);

  std::array<std::array<char, columns>, rows> cells_;
  GridPosition cursor_;
};

}  // namespace pasken
