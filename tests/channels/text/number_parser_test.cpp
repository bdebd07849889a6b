/*
 * Pins down, row by row, how two readers turn text into numbers. parseNumber picks the kind itself
 * and raises an overflow error for a value too large, while parseNumberAs is told the kind and
 * gives an empty optional for text it refuses. ParseCase rows go through expectParses and
 * ParseAsCase rows through expectReadsAs; a failed row is reported with its text and the loop goes
 * on.
 */
#include "channels/text/number_parser.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "channels/errors/error_numbers.h"
#include "tests/support/error_number_of.h"
#include "tests/support/number_kinds.h"

namespace pasken {
namespace {

using namespace test;
using namespace test::numberKinds;

struct ParseCase {
  std::string text;
  double value;
  NumberKind kind;
};

// Values are compared exactly, without a tolerance, so a single row must hold the float widened to
// double: 21.3f, not 21.3. Minus zero equals 0, so the sign of a zero goes unchecked.
void expectParses(const ParseCase& c) {
  const Number number = parseNumber(c.text);
  EXPECT_EQ(number.value, c.value) << "'" << c.text << "'";
  EXPECT_EQ(number.kind, c.kind) << "'" << c.text << "' gave " << kindName(number.kind);
}

TEST(ParseNumber, MalformedTextGivesInt16Zero) {
  for (const char* text :
       {"", "   ", "abc", ".", "-", "+", "- 5", "-.", ". 5", "&", "&H", "&O", "&X1", "\t5", "e5"}) {
    expectParses({text, 0, int16});
  }
}

TEST(ParseNumber, EndsAtFirstBlankOrByteThatCannotContinue) {
  // An exponent letter counts only with a digit behind it: 1E and 1E+ read as 1 and stay int16,
  // where 1E3 is single.
  const ParseCase cases[] = {
      {"  -5", -5, int16},  {"+.5", 0.5, single},   {"1 2", 1, int16},     {"12 34", 12, int16},
      {"12abc", 12, int16}, {"3.5.1", 3.5, single}, {"5\t", 5, int16},     {"-0", 0, int16},
      {"1E", 1, int16},     {"1E+", 1, int16},      {"2.5E", 2.5, single}, {"007", 7, int16},
      {"12,5", 12, int16},
  };
  for (const auto& c : cases) expectParses(c);
}

TEST(ParseNumber, KindFollowsDigitsAndExponent) {
  // Whole numbers take the smaller of int16 and int32 that holds them. Others go by significant
  // digits, up to 7 for single and 8 or more for double_, unless an exponent letter decides: E
  // gives single, D double_.
  const ParseCase cases[] = {
      {"32767", 32767, int16},
      {"-32768", -32768, int16},
      {"32768", 32768, int32},
      {"40000", 40000, int32},
      {"2147483647", 2147483647, int32},
      {"-2147483648", -2147483648.0, int32},
      {"2147483648", 2147483648.0, double_},  // 10 significant digits
      {"21.3", 21.3f, single},
      {"123456.5", 123456.5, single},     // 7 significant digits
      {"1234567.5", 1234567.5, double_},  // 8
      {"12345678.5", 12345678.5, double_},
      {"0.0001234567", 0.0001234567f, single},  // leading zeros do not count
      {"0.00012345678", 0.00012345678, double_},
      {"020315234500", 20315234500.0, double_},
      {"123456789012", 123456789012.0, double_},
      {"1E3", 1000, single},
      {"1e-2", 0.01f, single},
      {"2.5E+1", 25, single},
      {"1.1E0", 1.1f, single},
      {"1D3", 1000, double_},
      {"1.1d0", 1.1, double_},
      {"1E-50", 0, single},  // underflow is not an error
      {"0E999", 0, single},
      {"3.4028235E38", FLT_MAX, single},
      {"1D308", 1e308, double_},
  };
  for (const auto& c : cases) expectParses(c);
}

TEST(ParseNumber, TypeMarksOverrideTheKind) {
  // The mark % does not force a value into too small a kind: 40000% becomes int32.
  // 16777217.000000001 lies just above the midpoint of the floats 16777216 and 16777218; a double
  // would drop the last digit and leave a tie, which rounds down to 16777216.
  const ParseCase cases[] = {
      {"5%", 5, int16},
      {"5.5%", 5.5, single},  // has a fraction: the unmarked rule
      {"40000%", 40000, int32},
      {"5&", 5, int32},
      {"5.5&", 5.5, double_},
      {"3000000000&", 3000000000.0, double_},
      {"5!", 5, single},
      {"1.1!", 1.1f, single},
      {"123456789!", 123456792, single},
      {"16777217.000000001!", 16777218, single},  // rounded once, not through a double
      {"5#", 5, double_},
      {"1.1#", 1.1, double_},
      {"1E3%", 1000, single},  // a mark behind an exponent is not one
  };
  for (const auto& c : cases) expectParses(c);
}

TEST(ParseNumber, HexadecimalAndOctal) {
  // A wrong digit still gives a double_ 0, as in &HG, while a bare &H is an int16 0. &HFFFF stays
  // 65535 and does not wrap to -1.
  const ParseCase cases[] = {
      {"&H10", 16, double_},
      {"&HFFFF", 65535, double_},
      {"&hff", 255, double_},
      {"&H1G", 1, double_},
      {"&HG", 0, double_},
      {"  &H7fffFFFF", 2147483647, double_},
      {"&O17", 15, double_},
      {"&o777", 511, double_},
      {"&O8", 0, double_},
      {"&H20000000000001", 9007199254740992.0, double_},  // 2^53 + 1 ties to even
      // 2^53 + 1, shifted, with a 1 far below: rounds up, not to even
      {"&H2000000000000100000000000000000001", std::ldexp(9007199254740994.0, 80), double_},
      {"&H2000000000000100000000000000000000", std::ldexp(1.0, 133), double_},
  };
  for (const auto& c : cases) expectParses(c);
}

TEST(ParseNumber, TooLargeRaisesOverflow) {
  // The single range ends where rounding passes FLT_MAX, near 3.40282357E38, so 3.4028235E38 still
  // fits and 3.4028236E38 does not. The 300 hexadecimal digits need 1200 bits, beyond a double's
  // range.
  for (const std::string& text :
       {std::string("1E39"), std::string("-1E39"), std::string("3.4028236E38"),
        std::string("1D309"), std::string("1E99999999999999"),
        std::string("1") + std::string(400, '0'), std::string("1") + std::string(40, '0') + "!",
        std::string("&H") + std::string(300, 'F')}) {
    EXPECT_EQ(errorNumberOf([&] { parseNumber(text); }), error::overflow) << text;
  }
}

TEST(ParseNumber, LongDigitStringsRoundCorrectly) {
  // 1 + 2^-53 + tiny: past the 800 digits kept, a non-zero digit still breaks the tie
  const std::string half = "1.00000000000000011102230246251565404236316680908203125";
  expectParses({half + "#", 1.0, double_});
  // The text before the zeros is the exact midpoint of 1 and the next double, which ties to 1.0.
  // The closing 1 is the 955th digit; dropping it unseen would give 1.0 again.
  expectParses({half + std::string(900, '0') + "1#", 1.0000000000000002, double_});
}

struct ParseAsCase {
  std::string text;
  NumberKind kind;
  std::optional<double> value;
};

void expectReadsAs(const ParseAsCase& c) {
  EXPECT_EQ(parseNumberAs(c.text, c.kind), c.value) << "'" << c.text << "' " << kindName(c.kind);
}

TEST(ParseNumberAs, ReadsOneTypedNumber) {
  // A decimal value out of range gives nothing instead of an error: 1E39 is refused as single but
  // read as double_. A lone point reads as 0, a lone sign as nothing.
  const ParseAsCase cases[] = {
      {"10abc", single, 10},
      {".", single, 0},
      {"-.5", single, -0.5},
      {"21.3", single, 21.3f},
      {"21.3", double_, 21.3},
      {"0.1", single, 0.1f},
      {"16777217", single, 16777216},  // tie: even mantissa
      {"16777217.000000001", single, 16777218},
      {"1E3", int16, 1000},
      {"1D2", int16, 100},
      {"1.5e1", int32, 15},
      {"5%", int16, 5},
      {"12 ", single, 12},
      {"1E-50", single, 0},
      {"1E39", double_, 1e39},
      {"020315234500", double_, 20315234500.0},
      {"-", single, std::nullopt},
      {"+", int16, std::nullopt},
      {"abc", single, std::nullopt},
      {"e5", single, std::nullopt},
      {"", single, std::nullopt},
      {"-&H10", single, std::nullopt},
      {"&X", single, std::nullopt},
      {"1E39", single, std::nullopt},
      {"-3.5E38", single, std::nullopt},
      {"1D400", double_, std::nullopt},
  };
  for (const auto& c : cases) expectReadsAs(c);
}

TEST(ParseNumberAs, IntegerKindsRoundTiesToEven) {
  // The range is checked after rounding: 32767.5 ties to the even 32768 and is refused, while
  // -32768.5 ties to -32768 and fits.
  const ParseAsCase cases[] = {
      {"2.5", int16, 2},
      {"3.5", int16, 4},
      {"-2.5", int16, -2},
      {"-3.5", int32, -4},
      {"0.5", int32, 0},
      {"1.5", int32, 2},
      {"2.5000001", int16, 3},
      {"2.4999999", int16, 2},
      {"0.05", int16, 0},
      {"32767.4", int16, 32767},
      {"32767.5", int16, std::nullopt},
      {"-32768.5", int16, -32768},
      {"-32768.6", int16, std::nullopt},
      {"40000", int16, std::nullopt},
      {"40000", int32, 40000},
      {"2147483646.5", int32, 2147483646},
      {"2147483647.5", int32, std::nullopt},
      {"99999999999999999999", int32, std::nullopt},
  };
  for (const auto& c : cases) expectReadsAs(c);
}

TEST(ParseNumberAs, HexadecimalAndOctalAreLeftToTheStore) {
  // The kind's range is not checked for these: &HFFFF as int16 comes back as 65535, and it is
  // storeAs that raises the overflow.
  EXPECT_EQ(parseNumberAs("&H10", int16), 16);
  EXPECT_EQ(parseNumberAs("&HFFFF", int16), 65535);
  EXPECT_EQ(parseNumberAs("&o17", single), 15);
  EXPECT_EQ(parseNumberAs("&H", single), 0);
  EXPECT_EQ(errorNumberOf([] { storeAs(*parseNumberAs("&HFFFF", int16), int16); }),
            error::overflow);
  EXPECT_EQ(
      errorNumberOf([] { parseNumberAs(std::string("&H") + std::string(300, 'F'), double_); }),
      error::overflow);
}

}  // namespace
}  // namespace pasken
