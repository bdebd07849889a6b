// Names of the cases of a table of tests, as GoogleTest takes them: letters, digits and '_'.
// CTest lists each case under this name, the same from one build to the next.
#pragma once

#include <string>
#include <string_view>

namespace pasken::test {

// `description` with every character that may not stand in a test's name made '_'.
std::string caseName(std::string_view description);

}  // namespace pasken::test
