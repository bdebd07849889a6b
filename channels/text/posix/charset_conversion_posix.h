// What only the Linux consoles need of a character set besides its conversions: where text
// that a terminal sends in pieces may stop inside a character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pasken {

// The number of bytes at the end of `text` that begin a character of `charset` whose other
// bytes have not come yet (0 when `text` ends with a whole character, or with bytes that no
// further byte could make into one). A character set that iconv does not know has none.
std::size_t cutOffCharacterLength(std::string_view text, const std::string& charset);

}  // namespace pasken
