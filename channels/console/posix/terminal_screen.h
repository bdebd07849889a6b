// How the main window's grid appears in a terminal of any size: the bytes that the terminal
// console writes so that every character stands on its own cells of the grid whatever width
// the terminal draws it, every row stays one row of the screen, and the screen can be painted
// again from the grid. Only bytes are made here; the console writes them.
//
// The text goes out as lines, as a terminal program's output does (the lines stay in the
// terminal's scrollback), and the cursor moves only relative to where it is. So the screen
// and the grid agree row for row as long as the terminal neither wraps nor loses a row: in a
// terminal narrower than the grid each row is cut at the terminal's width, and where that may
// not hold (a row above the top of the screen, a resize that made the terminal rewrap its
// rows) the grid's rows around the cursor are painted anew.
#pragma once

#include <string>
#include <string_view>

#include "channels/console/text_grid.h"

namespace pasken {

struct TerminalSize {
  int columns = TextGrid::columns;
  int rows = TextGrid::rows;
  bool operator==(const TerminalSize&) const = default;
  // Smaller than the grid in either direction.
  bool smallerThanGrid() const { return columns < TextGrid::columns || rows < TextGrid::rows; }
};

class TerminalScreen {
 public:
  // `charset` is the terminal's character set; the cursor stands at the start of a line.
  TerminalScreen(std::string charset, TerminalSize size);

  // The bytes that show `text`, laid out by the grid (CR, LF, characters; no line passes
  // the grid's last column), at the cursor.
  std::string show(std::string_view text);
  // The bytes that put the cursor where the grid's cursor now stands, `rowsDown` rows below
  // (above when negative) its row before. A row that may be off the screen is reached by
  // painting the grid anew around the cursor.
  std::string moveCursor(const TextGrid& grid, int rowsDown);
  // The terminal now has `size`. Among sizes that hold the whole grid nothing needs to change,
  // since no row is wider than the screen; otherwise the screen is painted anew.
  std::string resize(const TextGrid& grid, TerminalSize size);
  // The bytes that clear the screen and paint the grid's rows that hold its text, down to the
  // cursor's row or the last row with text below it, as many as the screen has rows and with
  // the cursor's row among them; the cursor is put back on its cell.
  std::string repaint(const TextGrid& grid);

  bool atLineStart() const { return atLineStart_; }

 private:
  void lineFeed();
  std::string character(std::string_view cp932);
  std::string cursorToColumn(int column) const;

  std::string charset_;
  TerminalSize size_;
  int column_ = 0;  // the grid column the cursor stands on (may be past the screen's width)
  // Rows of the screen above and below the cursor that are known to show the grid's rows
  // there: at least this many, since where the screen's rows were when the console began is
  // not known.
  int rowsAbove_ = 0;
  int rowsBelow_ = 0;
  bool atLineStart_ = true;
};

}  // namespace pasken
