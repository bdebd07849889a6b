// Reads one typed line in the main window, from the cursor on, with the editing keys of the
// key queue. The line is Shift_JIS bytes as typed; a double-byte character is edited whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "channels/console/window_display.h"

namespace pasken {

class LineEditor {
 public:
  static constexpr std::size_t longestLine = 255;

  explicit LineEditor(WindowDisplay& display);

  // Handles keys until Enter and gives the typed line; the line end is shown and the keys
  // still queued are discarded. Nothing when Ctrl+C interrupted the typing. Ctrl+X shows the
  // line end and raises 98.
  std::optional<std::string> readLine();

 private:
  enum class Outcome { typing, entered, interrupted };

  Outcome handleKey(std::uint8_t key);
  void putCharacter(const std::string& character);
  // Replaces the typed line by `line`, redrawing it from byte `from` on, and puts the cursor
  // on byte `cursor`.
  void changeLine(std::string line, std::size_t from, std::size_t cursor);
  bool fitsLimit(const std::string& line) const;
  std::size_t previousCharacter(std::size_t index) const;
  std::size_t characterLength(std::size_t index) const;
  // Where the byte at `index` stands on the grid (the end of the line for `index` at its end).
  GridPosition cellOf(std::size_t index) const;
  void placeCursor(std::size_t index);
  void finishLine();

  WindowDisplay& display_;
  GridPosition start_;
  std::string line_;
  std::size_t cursor_ = 0;
  bool insertMode_ = true;
  std::optional<char> heldLeadByte_;
};

}  // namespace pasken
