// Shift_JIS to and from other character sets, at the edge where text is shown or typed: for the
// consoles that show text in the user's character set, and for UTF-8 wherever it is needed. One
// implementation per platform: iconv on Linux, the system's code pages on Windows.
#pragma once

#include <string>
#include <string_view>

namespace pasken {

// True for the names under which a platform knows Shift_JIS itself: text in such a character
// set passes through unchanged.
bool isShiftJisCharset(std::string_view charset);

// Conversions to and from a named character set. A byte sequence that has no character in the
// target becomes '?', one '?' per character (or per stray byte).
std::string cp932ToCharset(std::string_view cp932, const std::string& charset);
std::string charsetToCp932(std::string_view text, const std::string& charset);

inline std::string cp932ToUtf8(std::string_view cp932) { return cp932ToCharset(cp932, "UTF-8"); }
inline std::string utf8ToCp932(std::string_view utf8) { return charsetToCp932(utf8, "UTF-8"); }

}  // namespace pasken
