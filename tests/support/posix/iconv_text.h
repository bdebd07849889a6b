// Text converted by glibc's iconv, independently of the program's own conversions.
#pragma once

#include <string>
#include <string_view>

namespace pasken::test {

// `text` from the character set `from` to `to` (iconv's names); throws when it does not convert.
std::string convertText(std::string_view text, const char* from, const char* to);

}  // namespace pasken::test
