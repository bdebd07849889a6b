// Text converted by the Win32 code page functions, independently of the program's own
// conversions.
#pragma once

#include <string>
#include <string_view>

namespace pasken::test {

// `text` in the code page `codePage` (CP_UTF8, CP_ACP, 932) as UTF-16; throws when a byte is
// no character of it.
std::wstring wideOf(std::string_view text, unsigned codePage);

}  // namespace pasken::test
