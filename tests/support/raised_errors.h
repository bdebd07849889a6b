// Every error number that the program raises and shows on an error line: the numbers of the
// file, window and printer services and the program's own 44. (98, the interruption, and 1000,
// a main window that could not be made, show none.)
#pragma once

namespace pasken::test {

inline constexpr int raisedErrorNumbers[] = {5,  6,  7,  9,  15, 27, 28, 44, 50, 51, 52, 53, 54,
                                             55, 57, 59, 60, 61, 63, 64, 66, 67, 71, 72, 73, 75};

}  // namespace pasken::test
