/*
 * Maps text to a test name byte by byte, keeping its length, so "a-b" and "a b" both give "a_b".
 */
#include "tests/support/case_names.h"

#include <cctype>

namespace pasken::test {

std::string caseName(std::string_view description) {
  std::string name(description);
  for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

}  // namespace pasken::test
