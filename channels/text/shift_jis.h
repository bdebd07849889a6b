// The structure of Shift_JIS (CP932) text: which bytes begin a double-byte character.
#pragma once

#include <cstddef>
#include <string_view>

namespace pasken {

// The first byte of a Shift_JIS double-byte character.
inline bool isShiftJisLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// A byte that can stand second in a double-byte character.
inline bool isShiftJisTrailByte(unsigned char byte) {
  return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// The length in bytes of the character that starts at `text[index]`: 2 for a lead byte
// followed by a byte, else 1.
inline std::size_t shiftJisCharacterLength(std::string_view text, std::size_t index) {
  return index + 1 < text.size() && isShiftJisLeadByte(text[index]) ? 2 : 1;
}

}  // namespace pasken
