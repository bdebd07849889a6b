// Names of the cases of a table of tests, as GoogleTest takes them: letters, digits and '_'.
// CTest lists each case under this name, the same from one build to the next.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace pasken::test {

// `description` with every character that may not stand in a test's name made '_'.
inline std::string caseName(std::string_view description) {
  std::string name(description);
  for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

}  // namespace pasken::test
