// Conversion between the program's Shift_JIS (CP932) bytes and the text of the user's
// terminal, at the edge where text is shown or typed. One implementation per platform.
#pragma once

#include <string>
#include <string_view>

namespace pasken {

// The first byte of a Shift_JIS double-byte character.
inline bool isShiftJisLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The character set of the user's locale (LC_CTYPE) as the platform names it, e.g. "UTF-8".
std::string terminalCharset();

// True for the names under which a platform knows Shift_JIS itself: text in such a character
// set passes through unchanged.
bool isShiftJisCharset(std::string_view charset);

// Conversions to and from a named character set. A byte sequence that has no character in the
// target becomes '?', one '?' per character (or per stray byte).
std::string cp932ToCharset(std::string_view cp932, const std::string& charset);
std::string charsetToCp932(std::string_view text, const std::string& charset);

// The same for the locale's character set.
std::string cp932ToTerminal(std::string_view cp932);
std::string terminalToCp932(std::string_view typed);

// Explicit UTF-8 conversions, whatever the locale.
std::string cp932ToUtf8(std::string_view cp932);
std::string utf8ToCp932(std::string_view utf8);

}  // namespace pasken
