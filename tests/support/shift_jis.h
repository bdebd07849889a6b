// The test-side conversions between UTF-8 and Shift_JIS (CP932), through the system's own
// converter (glibc's iconv, support/posix/; the Win32 code page functions, support/win32/)
// rather than the program's code page layer, so that expected bytes can be written as readable
// text.
#pragma once

#include <string>
#include <string_view>

namespace pasken::test {

std::string sjis(std::string_view utf8);
// Throws when a byte is no character of CP932.
std::string utf8Of(std::string_view cp932);

}  // namespace pasken::test
