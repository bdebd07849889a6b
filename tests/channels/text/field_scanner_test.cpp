#include "channels/text/field_scanner.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>

namespace pasken {
namespace {

struct OneField {
  const char* line;
  std::optional<std::string> field;  // nothing: malformed
  bool lineEndsAfterIt;
};

void expectFields(std::span<const OneField> cases,
                  std::optional<std::string> (FieldScanner::*takeField)()) {
  for (const OneField& c : cases) {
    FieldScanner scanner(c.line);
    EXPECT_EQ((scanner.*takeField)(), c.field) << c.line;
    if (c.field) {
      EXPECT_EQ(scanner.atEnd(), c.lineEndsAfterIt) << c.line;
    }
  }
}

TEST(FieldScanner, TextFields) {
  const OneField cases[] = {
      {"y", "y", true},
      {" y ", "y", true},      // blanks before skipped, trailing ones removed
      {"a b  ", "a b", true},  // inner blanks kept
      {"", "", true},          // Enter alone: the empty text
      {"   ", "", true},
      {"\"y\"", "y", true},
      {"\" a, b: \"", " a, b: ", true},  // quoted: blanks, commas and colons belong to it
      {"\"y\"  ", "y", true},            // blanks after the closing quote
      {"\"y\" ,n", "y", false},
      {"\"y\"n", std::nullopt, false},   // something else after the closing quote
      {"\"y\"\"", std::nullopt, false},  // a second quote
      {"\"open", "open", true},          // an unclosed quote runs to the end of the line
      {"a\"b\"", "a\"b\"", true},        // a quote after the first byte is a byte
      {"y,n", "y", false},
      {"12:30", "12", false},
      {"\x82\xa0 \x82\xa2 ", "\x82\xa0 \x82\xa2", true},
  };
  expectFields(cases, &FieldScanner::textField);
}

TEST(FieldScanner, NumericFields) {
  const OneField cases[] = {
      {"10", "10", true},
      {" 12 ", "12", true},
      {"5abc", "5abc", true},        // the number itself is read later
      {"1 2", std::nullopt, false},  // a blank inside
      {"5 6", std::nullopt, false},
      {"", std::nullopt, true},  // empty
      {"   ", std::nullopt, true},
      {",5", std::nullopt, false},
      {"\"5\"", std::nullopt, false},  // quoted
      {"5,6", "5", false},
      {"5 ,6", "5", false},
      {"&H1F:", "&H1F", false},
  };
  expectFields(cases, &FieldScanner::numericField);
}

}  // namespace
}  // namespace pasken
