#include "channels/console/posix/terminal_screen.h"

#include <algorithm>

#include "channels/text/charset_conversion.h"
#include "channels/text/shift_jis.h"

namespace pasken {

namespace {

constexpr char carriageReturn = '\r';
constexpr char lineFeedByte = '\n';
// ECH: blanks two cells from the cursor on without moving it.
constexpr std::string_view eraseTwoCells = "\x1b[2X";
// The cursor to the top left, then the whole screen blank.
constexpr std::string_view clearScreen = "\x1b[H\x1b[2J";

// Control bytes other than the line's own would make the terminal do things the grid does not
// know of.
bool isControl(char byte) { return (static_cast<unsigned char>(byte) < 0x20) || byte == 0x7F; }

bool hasText(const std::string& row) { return row.find_first_not_of(' ') != std::string::npos; }

}  // namespace

TerminalScreen::TerminalScreen(std::string charset, TerminalSize size)
    : charset_(std::move(charset)), size_(size) {}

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
    if (column_ + length <= size_.columns) {
      if (length == 1) {
        run += isControl(byte) ? ' ' : byte;
      } else {
        endRun();
        shown += character(text.substr(i, length));
      }
    } else if (column_ < size_.columns) {
      run += ' ';  // the one cell of a double-byte character that the screen has room for
    }
    column_ += length;
    i += length;
  }
  endRun();
  if (!text.empty()) atLineStart_ = text.back() == lineFeedByte;
  return shown;
}

// Down into a row of the grid's that the screen shows, or into a new row at the bottom, where
// the screen scrolls when the cursor was on its last row.
void TerminalScreen::lineFeed() {
  if (rowsBelow_ > 0) {
    --rowsBelow_;
    ++rowsAbove_;
  } else {
    rowsAbove_ = std::min(rowsAbove_ + 1, size_.rows - 1);
  }
}

// Terminals draw many double-byte characters (Greek, Cyrillic, box drawing, ×, ±, ※, ...)
// one column wide: both cells are blanked first, and the cursor is put behind the second one.
std::string TerminalScreen::character(std::string_view cp932) {
  return std::string(eraseTwoCells) + cp932ToCharset(cp932, charset_) + cursorToColumn(column_ + 2);
}

std::string TerminalScreen::cursorToColumn(int column) const {
  std::string sequence = "\r";
  column = std::min(column, size_.columns - 1);
  if (column > 0) sequence += "\x1b[" + std::to_string(column) + "C";
  return sequence;
}

std::string TerminalScreen::moveCursor(const TextGrid& grid, int rowsDown) {
  if (-rowsDown > rowsAbove_ || rowsDown > rowsBelow_) return repaint(grid);
  const int column = grid.cursor().column;
  std::string sequence;
  if (rowsDown < 0) sequence += "\x1b[" + std::to_string(-rowsDown) + "A";
  if (rowsDown > 0) sequence += "\x1b[" + std::to_string(rowsDown) + "B";
  rowsAbove_ += rowsDown;
  rowsBelow_ -= rowsDown;
  column_ = column;
  atLineStart_ = false;
  return sequence + cursorToColumn(column);
}

std::string TerminalScreen::resize(const TextGrid& grid, TerminalSize size) {
  const TerminalSize old = size_;
  size_ = size;
  rowsAbove_ = std::min(rowsAbove_, size_.rows - 1);
  rowsBelow_ = std::min(rowsBelow_, size_.rows - 1 - rowsAbove_);
  if (size == old || (!old.smallerThanGrid() && !size.smallerThanGrid())) return "";
  return repaint(grid);
}

std::string TerminalScreen::repaint(const TextGrid& grid) {
  const GridPosition cursor = grid.cursor();
  int last = cursor.row;
  for (int row = TextGrid::rows - 1; row > cursor.row; --row) {
    if (hasText(grid.rowText(row))) {
      last = row;
      break;
    }
  }
  const int first = std::min(std::max(0, last - (size_.rows - 1)), cursor.row);
  last = std::min(last, first + size_.rows - 1);

  std::string shown(clearScreen);
  column_ = 0;
  rowsAbove_ = 0;
  rowsBelow_ = 0;
  for (int row = first; row <= last; ++row) {
    if (row > first) shown += show("\r\n");
    std::string text = grid.rowText(row);
    text.erase(text.find_last_not_of(' ') + 1);
    shown += show(text);
  }
  return shown + moveCursor(grid, cursor.row - last);
}

}  // namespace pasken
