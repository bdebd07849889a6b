// The test-side conversion from UTF-8 to Shift_JIS (CP932), through the system's own converter
// (glibc's iconv, support/posix/; the Win32 code page functions, support/win32/) rather than
// the program's code page layer, so that expected bytes can be written as readable text.
#pragma once

#include <string>
#include <string_view>

namespace pasken::test {

std::string sjis(std::string_view utf8);

}  // namespace pasken::test
