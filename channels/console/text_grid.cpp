/*
 * Keeps the cells and cursor in step with the bytes handed back for the screen. write() splits the
 * text into CR, LF and characters; put() places a character, wrapping first when needed, and
 * newRow() moves down or scrolls.
 */
#include "channels/console/text_grid.h"

#include <algorithm>

#include "channels/text/shift_jis.h"

namespace pasken {

namespace {
constexpr char carriageReturn = '\r';
constexpr char lineFeed = '\n';
}  // namespace

TextGrid::TextGrid() {
  for (auto& row : cells_) row.fill(' ');
}

std::string TextGrid::write(std::string_view text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size();) {
    char byte = text[i];
    if (byte == carriageReturn) {
      cursor_.column = 0;
      shown += byte;
      ++i;
    } else if (byte == lineFeed) {
      newRow(shown);
      ++i;
    } else {
      const std::size_t length = shiftJisCharacterLength(text, i);
      put(text.substr(i, length), shown);
      i += length;
    }
  }
  return shown;
}

// One row down; below the last row the grid scrolls up and the bottom row comes in blank.
void TextGrid::newRow(std::string& shown) {
  shown += lineFeed;
  if (cursor_.row + 1 < rows) {
    ++cursor_.row;
    return;
  }
  // The top row's cells go round to the back to be blanked; the cursor stays on row 23.
  std::rotate(cells_.begin(), cells_.begin() + 1, cells_.end());
  cells_.back().fill(' ');
}

void TextGrid::put(std::string_view character, std::string& shown) {
  int width = static_cast<int>(character.size());
  // A double-byte character at column 79 gives 79 + 2 > 80, so cell 79 is blanked and the
  // character takes columns 0 and 1 of the next row. At column 80 no blank is needed.
  if (cursor_.column + width > columns) {
    if (cursor_.column < columns) {  // a lead byte would be alone in the last column
      cells_[cursor_.row][cursor_.column] = ' ';
      shown += ' ';
    }
    shown += carriageReturn;
    cursor_.column = 0;
    newRow(shown);
  }
  std::copy(character.begin(), character.end(), cells_[cursor_.row].begin() + cursor_.column);
  cursor_.column += width;
  shown += character;
}

std::string TextGrid::rowText(int row) const {
  return std::string(cells_[row].begin(), cells_[row].end());
}

GridPosition TextGrid::positionAfter(GridPosition start, std::string_view text) {
  GridPosition position = start;
  for (std::size_t i = 0; i < text.size();) {
    const int width = static_cast<int>(shiftJisCharacterLength(text, i));
    // Two bytes from column 79 of row 23 end at column 2 of row 24, past the grid.
    if (position.column + width > columns) {
      position.column = 0;
      ++position.row;
    }
    position.column += width;
    i += width;
  }
  return position;
}

}  // namespace pasken
