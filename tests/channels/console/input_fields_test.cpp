#include "channels/console/input_fields.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/shift_jis.h"

namespace pasken {
namespace {

using test::sjis;

// Answers typed with the Japanese input method on read as the same answers typed without it.
TEST(Answers, FullWidthAsciiReadsAsItsAsciiForm) {
  struct NumberCase {
    const char* typed;  // UTF-8, as the user sees it
    std::optional<double> value;
  };
  const NumberCase numbers[] = {
      {"１０", 10},     {"　１０　", 10}, {"７．５", 7.5},  {"－５", -5},
      {"１０，５", {}}, {"１　２", {}},   {"＆Ｈ１Ｆ", 31}, {"ｘ", {}},
  };
  for (const NumberCase& c : numbers) {
    EXPECT_EQ(numberAnswer(sjis(c.typed), NumberKind::single), c.value) << c.typed;
  }
  struct TextCase {
    const char* typed;
    std::optional<std::string> text;
  };
  const TextCase texts[] = {
      {"Ｙ", "Y"},
      {"ｙ", "y"},
      {"Ｎ", "N"},
      {"ｎ", "n"},
      {"Ｙｅｓ", "Yes"},
      {"　Ｙ　", "Y"},
      {"＂ｙ＂", "y"},
      {"ｙ，ｎ", {}},
      {"はい", sjis("はい")},
      {"ＹはＮ", sjis("YはN")},
  };
  for (const TextCase& c : texts) EXPECT_EQ(textAnswer(sjis(c.typed)), c.text) << c.typed;
}

}  // namespace
}  // namespace pasken
