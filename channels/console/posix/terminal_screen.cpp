#include "channels/console/posix/terminal_screen.h"

#include <algorithm>

#include "channels/text/charset_conversion.h"
#include "channels/text/shift_jis.h"

namespace pasken {

namespace {

constexpr char carriageReturn = '\r';
constexpr char lineFeedByte = '\n';

// Control bytes other than the line's own would make the terminal do things the grid does not
// know of.
bool isControl(char byte) { return (static_cast<unsigned char>(byte) < 0x20) || byte == 0x7F; }

std::string withoutTrailingBlanks(std::string row) {
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

// The grid's row goes on in the next one: it is full up to its last column (or the column
// before it, where a double-byte character did not fit), as a typed line that wraps leaves
// it.
bool continuesBelow(const TextGrid& grid, int row) {
  return row >= 0 && withoutTrailingBlanks(grid.rowText(row)).size() + 1 >= TextGrid::columns;
}

// The screen's rows that `shown` cells take in a terminal of `columns` that rewraps its rows.
int rowsTaken(int shown, int columns) { return std::max(1, (shown + columns - 1) / columns); }

}  // namespace

TerminalScreen::TerminalScreen(std::string charset, TerminalCapabilities capabilities,
                               TerminalSize size)
    : charset_(std::move(charset)), capabilities_(std::move(capabilities)), size_(size) {}

std::string TerminalScreen::show(std::string_view text) {
  std::string shown;
  std::string run;  // single-byte characters not converted yet
  auto endRun = [&] {
    if (run.empty()) return;
    shown += cp932ToCharset(run, charset_);
    run.clear();
  };
  for (std::size_t i = 0; i < text.size();) {
    const char byte = text[i];
    if (byte == carriageReturn || byte == lineFeedByte) {
      endRun();
      shown += byte;
      if (byte == carriageReturn) column_ = 0;
      if (byte == lineFeedByte) lineFeed();
      ++i;
      continue;
    }
    const int length = static_cast<int>(shiftJisCharacterLength(text, i));
    int& rowShown = rows_[cursorRow_].shown;
    if (column_ + length <= size_.columns) {
      if (length == 1) {
        run += isControl(byte) ? ' ' : byte;
      } else {
        endRun();
        shown += character(text.substr(i, length));
      }
      rowShown = std::max(rowShown, column_ + length);
    } else if (column_ < size_.columns) {
      run += ' ';  // the one cell of a double-byte character that the screen has room for
      rowShown = size_.columns;
    }
    column_ += length;
    i += length;
  }
  endRun();
  return shown;
}

// Down into a known row, or into a new row at the bottom, where the screen scrolls when the
// cursor was on its last row.
void TerminalScreen::lineFeed() {
  if (cursorRow_ + 1 == static_cast<int>(rows_.size())) rows_.emplace_back();
  ++cursorRow_;
  keepRowsOnScreen();
}

std::string TerminalScreen::newRow() {
  column_ = 0;
  lineFeed();
  return "\r\n";
}

// No more rows above the cursor than the screen has, nor more than the grid.
void TerminalScreen::keepRowsOnScreen() {
  const int most = std::min(size_.rows, TextGrid::rows);
  const int dropped = std::max(cursorRow_ - (most - 1), 0);
  rows_.erase(rows_.begin(), rows_.begin() + dropped);
  cursorRow_ -= dropped;
  if (static_cast<int>(rows_.size()) > most) rows_.resize(most);
}

// Terminals draw many double-byte characters (Greek, Cyrillic, box drawing, ×, ±, ※, ...)
// one column wide: both cells are blanked first, and the cursor is put behind the second one.
std::string TerminalScreen::character(std::string_view cp932) {
  std::string blanked = capabilities_.eraseCharacters(2);
  if (blanked.empty()) blanked = "  " + cursorToColumn(column_);
  return blanked + cp932ToCharset(cp932, charset_) + cursorToColumn(column_ + 2);
}

std::string TerminalScreen::cursorToColumn(int column) const {
  std::string sequence = "\r";
  column = std::min(column, size_.columns - 1);
  if (column > 0) sequence += capabilities_.right(column);
  return sequence;
}

std::string TerminalScreen::up(int rows) const { return rows > 0 ? capabilities_.up(rows) : ""; }

std::string TerminalScreen::down(int rows) const {
  return rows > 0 ? capabilities_.down(rows) : "";
}

int TerminalScreen::gridRowOf(int cursorGridRow, int index) const {
  return cursorGridRow - (cursorRow_ - index);
}

std::string TerminalScreen::moveCursor(const TextGrid& grid, int rowsDown) {
  const int target = cursorRow_ + rowsDown;
  if (target < 0) return reachAbove(grid, grid.cursor().row - rowsDown);
  if (target >= static_cast<int>(rows_.size())) {
    return reachBelow(grid, target - (static_cast<int>(rows_.size()) - 1));
  }
  const std::string sequence = rowsDown < 0 ? up(-rowsDown) : down(rowsDown);
  cursorRow_ = target;
  column_ = grid.cursor().column;
  return sequence + cursorToColumn(column_);
}

std::string TerminalScreen::paintRow(const TextGrid& grid, int gridRow) {
  column_ = 0;
  rows_[cursorRow_].shown = 0;
  std::string painted = "\r";
  painted += show(withoutTrailingBlanks(grid.rowText(gridRow)));
  return painted + capabilities_.eraseToLineEnd();
}

std::string TerminalScreen::paintRows(const TextGrid& grid, int first, int last) {
  const GridPosition cursor = grid.cursor();
  std::string painted;
  for (int row = first; row <= last; ++row) {
    if (row > first) painted += newRow();
    painted += paintRow(grid, row);
  }
  // What the rows below showed before is gone with them.
  rows_.resize(cursorRow_ + 1);
  painted += capabilities_.eraseBelow();
  const int rowsUp = last - cursor.row;
  cursorRow_ -= rowsUp;
  column_ = cursor.column;
  return painted + up(rowsUp) + cursorToColumn(cursor.column);
}

// The grid's cursor went above the highest known row: the rows from the cursor's on are
// painted from that row down, as many as the screen shows.
std::string TerminalScreen::reachAbove(const TextGrid& grid, int formerGridRow) {
  const int lowest = gridRowOf(formerGridRow, static_cast<int>(rows_.size()) - 1);
  std::string sequence = "\r";
  sequence += up(cursorRow_);
  cursorRow_ = 0;
  const int first = grid.cursor().row;
  const int last = std::min({lowest, first + size_.rows - 1, TextGrid::rows - 1});
  return sequence + paintRows(grid, first, last);
}

// The grid's cursor went `rowsBelowLast` rows below the lowest known row: the rows down to the
// cursor's are painted below it, the screen scrolling as it does for new lines.
std::string TerminalScreen::reachBelow(const TextGrid& grid, int rowsBelowLast) {
  const int lowest = static_cast<int>(rows_.size()) - 1;
  std::string sequence = down(lowest - cursorRow_);
  cursorRow_ = lowest;
  const int cursorGridRow = grid.cursor().row;
  for (int row = cursorGridRow - rowsBelowLast + 1; row <= cursorGridRow; ++row) {
    sequence += newRow() + paintRow(grid, row);
  }
  column_ = grid.cursor().column;
  return sequence + cursorToColumn(column_);
}

bool TerminalScreen::needsPainting(const TextGrid& grid, int index, int gridRow,
                                   int columns) const {
  const int shown = rows_[index].shown;
  const int width = static_cast<int>(withoutTrailingBlanks(grid.rowText(gridRow)).size());
  return shown > columns || (shown < width && shown < columns);
}

// From the cursor's row up: the rows of the cursor's line (which a terminal that rewraps has
// rewrapped with it), then the rows that kept their place, up to the first that may not have;
// the highest of them that the new width shows otherwise is where painting starts.
TerminalScreen::ResizePlan TerminalScreen::planResize(const TextGrid& grid, int oldColumns,
                                                      int columns) const {
  const int cursorGridRow = grid.cursor().row;
  // How many rows below the start of its row a terminal that rewraps has put the cursor.
  int rowsUp = std::min(column_, oldColumns - 1) / columns;
  ResizePlan plan{.highestKept = cursorRow_};
  if (rowsUp > 0 || needsPainting(grid, cursorRow_, cursorGridRow, columns)) {
    plan.paintFrom = cursorRow_;
    plan.rowsUp = rowsUp;
  }
  const int known = std::min(cursorRow_, cursorGridRow);
  bool inCursorsLine = true;
  for (int index = cursorRow_ - 1; index >= cursorRow_ - known; --index) {
    const int gridRow = gridRowOf(cursorGridRow, index);
    inCursorsLine = inCursorsLine && continuesBelow(grid, gridRow);
    if (inCursorsLine) {
      rowsUp += rowsTaken(rows_[index].shown, columns);
    } else if (rows_[index].shown <= columns) {
      ++rowsUp;
    } else {
      break;
    }
    plan.highestKept = index;
    if (needsPainting(grid, index, gridRow, columns)) {
      plan.paintFrom = index;
      plan.rowsUp = rowsUp;
    }
  }
  // A terminal that cuts its rows instead of rewrapping them has moved the cursor fewer rows:
  // never further up than the program's rows go.
  plan.rowsUp = std::min(plan.rowsUp, known);
  return plan;
}

std::string TerminalScreen::resize(const TextGrid& grid, TerminalSize size) {
  const TerminalSize old = size_;
  size_ = size;
  std::string painted;
  if (size.columns != old.columns && (old.narrowerThanGrid() || size.narrowerThanGrid())) {
    const ResizePlan plan = planResize(grid, old.columns, size.columns);
    const int cursorGridRow = grid.cursor().row;
    const int firstGridRow = gridRowOf(cursorGridRow, plan.paintFrom);
    const int lowestGridRow =
        std::min(gridRowOf(cursorGridRow, static_cast<int>(rows_.size()) - 1), TextGrid::rows - 1);
    // The rows above those may have moved: they are no longer known.
    rows_.erase(rows_.begin(), rows_.begin() + plan.highestKept);
    cursorRow_ -= plan.highestKept;
    if (plan.paintFrom >= 0) {
      painted.push_back('\r');
      painted += up(plan.rowsUp);
      cursorRow_ = plan.paintFrom - plan.highestKept;
      painted += paintRows(grid, firstGridRow, lowestGridRow);
    }
  }
  keepRowsOnScreen();
  return painted;
}

std::string TerminalScreen::leave() {
  const int lowest = static_cast<int>(rows_.size()) - 1;
  std::string sequence = down(lowest - cursorRow_);
  cursorRow_ = lowest;
  if (column_ > 0 || rows_[cursorRow_].shown > 0) sequence += newRow();
  return sequence;
}

std::string TerminalScreen::repaintHere(const TextGrid& grid) {
  const GridPosition cursor = grid.cursor();
  int first = cursor.row;
  while (continuesBelow(grid, first - 1)) --first;
  int last = cursor.row;
  for (int row = TextGrid::rows - 1; row > cursor.row; --row) {
    if (!withoutTrailingBlanks(grid.rowText(row)).empty()) {
      last = row;
      break;
    }
  }
  rows_.assign(1, ScreenRow{});
  cursorRow_ = 0;
  return paintRows(grid, first, last);
}

}  // namespace pasken
