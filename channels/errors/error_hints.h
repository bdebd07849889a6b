// What the user is told under the line of an error: for every error number the program raises,
// one line in Japanese (Shift_JIS bytes, at most 76) that says what went wrong and what to do.
// The interruption (98) and a main window that could not be made (1000) show no error line.
#pragma once

#include <string_view>

namespace pasken {

// The hint for `number`. A number without a hint of its own is a fault of the program, and
// gets the hint that says so.
std::string_view errorHint(int number);

}  // namespace pasken
