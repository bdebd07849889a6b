/*
 * Checks how numbers become text: a minus sign or a blank first, then the digits, with no zero
 * before a bare decimal point. formatNumber gives that text, and itemBytes adds the blank that
 * follows a printed number. The kind decides the number of digits and whether an exponent may
 * appear.
 */
#include "channels/text/number_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "channels/errors/error_numbers.h"
#include "channels/text/print_item.h"
#include "tests/support/error_number_of.h"
#include "tests/support/number_kinds.h"

namespace pasken {
namespace {

using namespace test;
using namespace test::numberKinds;

TEST(FormatNumber, PrintedSingleItems) {
  // Singles show at most six digits. 999999.7 rounds to 1000000, which needs seven, so it becomes
  // 1E+06, while 999999.4 stays 999999. Small values stay plain while six decimals are enough:
  // .001234 fits, but 0.0001234 would need seven and becomes 1.234E-04.
  const struct {
    float value;
    const char* printed;
  } cases[] = {
      {0.0f, " 0 "},
      {5.0f, " 5 "},
      {100.0f, " 100 "},
      {-1.0f, "-1 "},
      {2.5f, " 2.5 "},
      {-0.5f, "-.5 "},
      {0.05f, " .05 "},
      {21.3f, " 21.3 "},
      {1234.5678f, " 1234.57 "},
      {12345.67f, " 12345.7 "},
      {123456.7f, " 123457 "},
      {999999.4f, " 999999 "},
      {999999.7f, " 1E+06 "},
      {1234567.0f, " 1.23457E+06 "},
      {0.001234f, " .001234 "},
      {0.0001234f, " 1.234E-04 "},
      {0.000001f, " .000001 "},
      {0.0000015f, " 1.5E-06 "},
      // edge cases
      {-0.0f, " 0 "},
      {0.5f, " .5 "},
      {-0.25f, "-.25 "},
      {0.1f, " .1 "},  // exactly 0.100000001490116...: digit 7 is 0
      {-1234567.0f, "-1.23457E+06 "},
      {1000000.0f, " 1E+06 "},
      {100000.0f, " 100000 "},
      {1e-10f, " 1E-10 "},
      {FLT_MAX, " 3.40282E+38 "},          // 3.40282346638...E+38
      {1.0e-45f, " 1.4013E-45 "},          // the smallest subnormal, 1.40129846...E-45
      {16777216.0f, " 1.67772E+07 "},      // digits 1677721|6 round up
      {1.0001749992370605f, " 1.00017 "},  // exactly 1.000174999237...: only digit 7 decides
  };
  for (const auto& c : cases) {
    EXPECT_EQ(itemBytes(Number{c.value, single}), c.printed) << c.value;
  }
}

TEST(FormatNumber, Integers) {
  // A double holds every 32-bit integer exactly, so the limits arrive unrounded. Integers never
  // take an exponent: 1000000 stays whole here, though as a single it prints as 1E+06.
  const struct {
    double value;
    NumberKind kind;
    const char* printed;
  } cases[] = {
      {7, int16, " 7"},
      {-32768, int16, "-32768"},
      {32767, int16, " 32767"},
      {0, int16, " 0"},
      {-0.0, int32, " 0"},
      {2147483647, int32, " 2147483647"},
      {-2147483648.0, int32, "-2147483648"},
      {1000000, int32, " 1000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatNumber(c.value, c.kind), c.printed) << c.value << " " << kindName(c.kind);
  }
}

TEST(FormatNumber, DoublesShowSixteenDigits) {
  EXPECT_EQ(formatNumber(0.1, double_), " .1");
  EXPECT_EQ(formatNumber(1.0 / 3, double_), " .3333333333333333");
  EXPECT_EQ(formatNumber(20315234500.0, double_), " 20315234500");
  // Doubles mark their exponent with D where singles use E.
  EXPECT_EQ(formatNumber(-1e300, double_), "-1D+300");
}

TEST(FormatNumber, ValuesThatDoNotFitTheirKindRaiseOverflow) {
  // 1e39 is a valid double but lies above the largest float, about 3.4E+38.
  EXPECT_EQ(errorNumberOf([] { formatNumber(1e39, single); }), error::overflow);
  EXPECT_EQ(errorNumberOf([] { formatNumber(40000, int16); }), error::overflow);
  EXPECT_EQ(errorNumberOf([] { formatNumber(std::numeric_limits<double>::infinity(), double_); }),
            error::overflow);
}

TEST(FormatNumber, PageNumberBetweenDashes) {
  // Both blanks come from the number itself: one in place of the sign, one after the digits.
  EXPECT_EQ(std::string("-").append(itemBytes(Number{2, single})).append("-"), "- 2 -");
}

}  // namespace
}  // namespace pasken
