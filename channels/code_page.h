// Conversion between the program's Shift_JIS (CP932) bytes and the text of the user's
// terminal, at the edge where text is shown or typed, through the platform's conversions
// (charset_conversion.h).
#pragma once

#include <string>
#include <string_view>

namespace pasken {

// The first byte of a Shift_JIS double-byte character.
inline bool isShiftJisLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// UTF-8 conversions, whatever the locale. A byte that has no character becomes '?'.
std::string cp932ToUtf8(std::string_view cp932);
std::string utf8ToCp932(std::string_view utf8);

}  // namespace pasken
