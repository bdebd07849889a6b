// How the main window's grid appears in a terminal of any size: the bytes that the terminal
// console writes so that every character stands on its own cells of the grid whatever width
// the terminal draws it, every row of the grid stays one row of the screen, and the
// program's own rows can be painted again from the grid, in place. Only bytes are made here
// (in the terminal's own sequences, terminal_capabilities.h); the console writes them.
//
// The text goes out as lines, as a terminal program's output does: the lines stay in the
// terminal's scrollback, and what the terminal showed before the program is never touched.
// The cursor moves only relative to where it is, within the rows known to show the grid's
// rows (the rows the program wrote, as far as they are still on the screen). So the screen
// and the grid agree row for row as long as the terminal neither wraps nor loses a row: in a
// terminal narrower than the grid each row is cut at the terminal's width. Where that may
// not hold (a row above the top of the screen, a resize after which the terminal has
// rewrapped its rows, the shell's lines written while the program was stopped), the grid's
// rows are painted anew from a row the cursor can reach.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "channels/console/posix/terminal_capabilities.h"
#include "channels/console/text_grid.h"

namespace pasken {

struct TerminalSize {
  int columns = TextGrid::columns;
  int rows = TextGrid::rows;
  bool operator==(const TerminalSize&) const = default;
  // Narrower than the grid: its rows are cut at the screen's width.
  bool narrowerThanGrid() const { return columns < TextGrid::columns; }
};

class TerminalScreen {
 public:
  // `charset` is the terminal's character set; the cursor stands at the start of a line.
  TerminalScreen(std::string charset, TerminalCapabilities capabilities, TerminalSize size);

  // The bytes that show `text`, laid out by the grid (CR, LF, characters; no line passes
  // the grid's last column), at the cursor.
  std::string show(std::string_view text);
  // The bytes that put the cursor where the grid's cursor now stands, `rowsDown` rows below
  // (above when negative) its row before. A row that the screen may not show is reached by
  // painting the grid's rows anew, from the known row nearest to it.
  std::string moveCursor(const TextGrid& grid, int rowsDown);
  // The terminal now has `size` (the terminal may have rewrapped its rows meanwhile, or cut
  // them). The rows that the new width shows otherwise than they are (cut at the old width,
  // wider than the new one) are painted anew in place, from the cursor's row up through the
  // rows of the line it is on and the rows above that kept their place; rows above those,
  // and everything above the program, are left as the terminal has them.
  std::string resize(const TextGrid& grid, TerminalSize size);
  // The bytes that paint the line the cursor is on (with the rows of that line above and
  // below it) anew from the start of the screen's row where the terminal's cursor now is,
  // after others wrote to the terminal (the shell, while the program was stopped).
  std::string repaintHere(const TextGrid& grid);

  // The bytes that put the cursor at the start of a line of its own below the program's rows,
  // for what others write after them (the shell's prompt when the program ends or stops).
  std::string leave();

 private:
  // A row of the screen known to show a row of the grid: the cells written on it, never
  // past the screen's width.
  struct ScreenRow {
    int shown = 0;
  };

  void lineFeed();
  std::string newRow();
  std::string character(std::string_view cp932);
  std::string cursorToColumn(int column) const;
  std::string up(int rows) const;
  std::string down(int rows) const;
  // The row of the grid that the known row `index` shows, the cursor's row showing the grid's
  // row `cursorGridRow`.
  int gridRowOf(int cursorGridRow, int index) const;
  // Paints the grid's row `gridRow` on the screen's row of the cursor, from its start.
  std::string paintRow(const TextGrid& grid, int gridRow);
  // Paints the grid's rows `first` to `last` from the start of the cursor's row on, the
  // cursor's row becoming the first of them, and puts the cursor back on the grid's cursor.
  std::string paintRows(const TextGrid& grid, int first, int last);
  // `formerGridRow`: the grid's row that the cursor's row showed before the cursor moved.
  std::string reachAbove(const TextGrid& grid, int formerGridRow);
  std::string reachBelow(const TextGrid& grid, int rowsBelowLast);
  // What a change of the width from `oldColumns` to `columns` paints anew: from the known row
  // `paintFrom` (none: -1), which the terminal's cursor is now `rowsUp` rows below, down to
  // the lowest known row; `highestKept` is the highest row still known.
  struct ResizePlan {
    int paintFrom = -1;
    int rowsUp = 0;
    int highestKept = 0;
  };
  ResizePlan planResize(const TextGrid& grid, int oldColumns, int columns) const;
  // Whether the screen's row `index`, of the grid's row `gridRow`, shows at the new width
  // `columns` otherwise than a row painted now would.
  bool needsPainting(const TextGrid& grid, int index, int gridRow, int columns) const;
  void keepRowsOnScreen();

  std::string charset_;
  TerminalCapabilities capabilities_;
  TerminalSize size_;
  int column_ = 0;  // the grid column the cursor stands on (may be past the screen's width)
  // The screen's rows around the cursor known to show the grid's rows, top to bottom, and
  // which of them the cursor is on. Where the screen's rows stood when the console began is
  // not known, so the first is the row the program began on.
  std::vector<ScreenRow> rows_{1};
  int cursorRow_ = 0;
};

}  // namespace pasken
