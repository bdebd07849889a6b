// Names of character sets as locales and systems spell them ("UTF-8" and "utf8", "Shift_JIS"
// and "SJIS", "ANSI_X3.4-1968"): one character set has several spellings, which differ in
// letter case, hyphens and underscores.
#pragma once

#include <string>
#include <string_view>

namespace pasken {

// `charset` in capitals without its hyphens and underscores ("SHIFTJIS" for "Shift_JIS",
// "UTF8" for "utf-8"), so that two spellings of one name compare equal.
std::string normalizedCharsetName(std::string_view charset);

// Whether `charset` is plain 7-bit ASCII, as the C and POSIX locales are: a character set in
// which no Japanese text can be shown.
bool isAsciiOnlyCharset(std::string_view charset);

}  // namespace pasken
