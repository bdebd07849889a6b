#include "channels/errors/error_hints.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "channels/errors/system_errors.h"
#include "tests/support/raised_errors.h"
#include "tests/support/shift_jis.h"

namespace pasken {
namespace {

using test::raisedErrorNumbers;
using test::utf8Of;

// The faults of the program itself, which share the hint that says so.
constexpr int programFaults[] = {50, 51, 57};

bool isProgramFault(int number) {
  for (int fault : programFaults) {
    if (fault == number) return true;
  }
  return false;
}

// A line of Japanese that fits the window's 80 columns with room to spare, with no line break
// of its own.
void expectJapaneseLine(std::string_view hint, int number) {
  EXPECT_FALSE(hint.empty()) << number;
  EXPECT_LE(hint.size(), 76u) << number;
  EXPECT_EQ(hint.find_first_of("\r\n"), std::string_view::npos) << number;
  const std::string text = utf8Of(hint);  // throws on bytes that are not Shift_JIS
  EXPECT_NE(text.find("\xE3\x80\x82"), std::string::npos) << number << ": " << text;  // 。
}

TEST(ErrorHints, EveryNumberRaisedHasALineOfItsOwnInJapanese) {
  const std::string_view faultHint = errorHint(programFaults[0]);
  for (int number : raisedErrorNumbers) {
    const std::string_view hint = errorHint(number);
    expectJapaneseLine(hint, number);
    if (isProgramFault(number)) {
      EXPECT_EQ(hint, faultHint) << number;
    } else {
      EXPECT_NE(hint, faultHint) << number << " has no hint of its own";
    }
  }
}

TEST(ErrorHints, ANumberWithoutAHintIsAFaultOfTheProgram) {
  for (int number : {0, 3, 11, 98, 1000, 32767}) {
    EXPECT_EQ(errorHint(number), errorHint(programFaults[0])) << number;
  }
}

// Whatever the system answers, the number it translates to tells the user what to do.
TEST(ErrorHints, EveryTranslatedWindowsErrorHasAHintOfItsOwn) {
  const std::string_view faultHint = errorHint(programFaults[0]);
  for (std::uint32_t code = 0; code < 20000; ++code) {
    EXPECT_NE(errorHint(errorNumberOfWindowsError(code)), faultHint) << "Windows error " << code;
  }
}

}  // namespace
}  // namespace pasken
