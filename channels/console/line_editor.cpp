/*
 * Edits one line of Shift_JIS text in place on the window's grid. readLine takes keys one at a
 * time and handleKey turns each into an edit, a cursor move or an outcome that ends the loop.
 * Edits go through changeLine, which replaces the text and redraws the changed part. Screen
 * positions are computed afresh from start_ and the bytes of line_, so start_ must stay true while
 * a line is typed; cursor_ is a byte index that rests on character boundaries.
 */
#include "channels/console/line_editor.h"

#include "channels/errors/error_numbers.h"
#include "channels/errors/runtime_error.h"
#include "channels/text/shift_jis.h"

namespace pasken {

LineEditor::LineEditor(WindowDisplay& display) : display_(display) {}

std::optional<std::string> LineEditor::readLine() {
  // Taken before anything is typed, so the text already on the row, such as a prompt, lies outside
  // the editable line.
  start_ = display_.cursor();
  line_.clear();
  cursor_ = 0;
  insertMode_ = true;
  heldLeadByte_.reset();
  for (;;) {
    switch (handleKey(display_.nextKey())) {
      case Outcome::typing:
        break;
      case Outcome::entered:
        finishLine();
        display_.discardKeys();
        return line_;
      case Outcome::interrupted:
        // No line end is written here: later output continues right after the typed text.
        placeCursor(line_.size());
        return std::nullopt;
    }
  }
}

LineEditor::Outcome LineEditor::handleKey(std::uint8_t key) {
  // A double-byte character arrives as two key codes. This test comes first because a second byte
  // such as 0x41 would otherwise be taken for the letter A. A code that cannot be a second byte
  // drops the held one and is handled as a key of its own.
  if (heldLeadByte_) {
    char lead = *heldLeadByte_;
    heldLeadByte_.reset();
    if (key >= 0x40 && key != 0x7F) {
      putCharacter(std::string{lead, static_cast<char>(key)});
      return Outcome::typing;
    }
  }
  if (key >= 0x20) {
    if (isShiftJisLeadByte(key)) {
      heldLeadByte_ = static_cast<char>(key);
    } else {
      putCharacter(std::string(1, static_cast<char>(key)));
    }
    return Outcome::typing;
  }
  switch (key) {
    case key::enter:
      return Outcome::entered;
    case key::interrupt:
      return Outcome::interrupted;
    case key::cancelLine:
      finishLine();
      fail(error::interrupted);
    case key::left:
      if (cursor_ > 0) placeCursor(cursor_ = previousCharacter(cursor_));
      break;
    case key::right:
      if (cursor_ < line_.size()) placeCursor(cursor_ += characterLength(cursor_));
      break;
    case key::home:
      placeCursor(cursor_ = 0);
      break;
    case key::end:
      placeCursor(cursor_ = line_.size());
      break;
    case key::backspace:
      if (cursor_ > 0) {
        // With a one-byte and a two-byte character before the cursor, cursor_ is 3 and from is 1,
        // so both bytes go.
        std::size_t from = previousCharacter(cursor_);
        changeLine(std::string(line_).erase(from, cursor_ - from), from, from);
      }
      break;
    case key::deleteKey:
      if (cursor_ < line_.size()) {
        changeLine(std::string(line_).erase(cursor_, characterLength(cursor_)), cursor_, cursor_);
      }
      break;
    case key::insert:
      insertMode_ = !insertMode_;
      break;
    case key::clear:
      changeLine("", 0, 0);
      break;
    case key::eraseToEnd:
      changeLine(line_.substr(0, cursor_), cursor_, cursor_);
      break;
    default:  // Up, Down, Page Up, Page Down, Tab, Escape and the other control codes
      break;
  }
  return Outcome::typing;
}

void LineEditor::putCharacter(const std::string& character) {
  std::string line = line_;
  // Overwriting replaces a whole character, so a two-byte one typed over a one-byte one lengthens
  // the line; the limit is therefore checked in both modes.
  std::size_t replaced = insertMode_ || cursor_ == line_.size() ? 0 : characterLength(cursor_);
  line.replace(cursor_, replaced, character);
  if (!fitsLimit(line)) {
    display_.beep();
    return;
  }
  changeLine(std::move(line), cursor_, cursor_ + character.size());
}

bool LineEditor::fitsLimit(const std::string& line) const {
  // A line running past the bottom row would scroll the screen and leave start_ pointing at the
  // wrong row.
  return line.size() <= longestLine && TextGrid::positionAfter(start_, line).row < TextGrid::rows;
}

void LineEditor::changeLine(std::string line, std::size_t from, std::size_t cursor) {
  // Must be computed before line_ is replaced, as it tells how far the old text reached.
  GridPosition oldEnd = TextGrid::positionAfter(start_, line_);
  line_ = std::move(line);
  display_.moveCursor(TextGrid::positionAfter(start_, std::string_view(line_).substr(0, from)));
  display_.write(std::string_view(line_).substr(from));
  GridPosition newEnd = display_.cursor();
  // Counts the cells of the old text beyond the new end. From an old end at row 3, column 1 to a
  // new one at row 2, column 79, that is 80 + 1 - 79 = 2 blanks.
  int leftOver = (oldEnd.row - newEnd.row) * TextGrid::columns + oldEnd.column - newEnd.column;
  if (leftOver > 0) display_.write(std::string(leftOver, ' '));
  cursor_ = cursor;
  placeCursor(cursor_);
}

std::size_t LineEditor::characterLength(std::size_t index) const {
  return shiftJisCharacterLength(line_, index);
}

std::size_t LineEditor::previousCharacter(std::size_t index) const {
  std::size_t previous = 0;
  // Walks from the start because a byte alone does not tell whether it is the first or second of a
  // pair. For index 0 the result is 0.
  for (std::size_t i = 0; i < index; i += characterLength(i)) previous = i;
  return previous;
}

GridPosition LineEditor::cellOf(std::size_t index) const {
  GridPosition position = TextGrid::positionAfter(start_, std::string_view(line_).substr(0, index));
  // A two-byte character does not fit at column 79 (79 + 2 > 80), so it stands at the start of the
  // next row.
  if (index < line_.size() &&
      position.column + static_cast<int>(characterLength(index)) > TextGrid::columns) {
    position = {0, position.row + 1};
  }
  return position;
}

void LineEditor::placeCursor(std::size_t index) { display_.moveCursor(cellOf(index)); }

void LineEditor::finishLine() {
  // Enter may come with the cursor mid-line; without this move, later output could overwrite the
  // line's remaining rows.
  placeCursor(line_.size());
  display_.write("\r\n");
}

}  // namespace pasken
