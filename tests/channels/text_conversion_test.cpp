/*
 * Checks the conversions between numbers and text, the storing of a number in a variable's kind,
 * and the byte-string functions. Most tests run a table of cases through one function and compare
 * exactly, without a tolerance, because the last digit and the rounding of ties are what they are
 * for. Failures appear in two ways: errorOf turns a raised RuntimeError into its number, and
 * parseNumberAs returns no value for text it cannot read. Strings are counted in bytes throughout,
 * so a double-byte character has length two.
 */
#include "channels/text_conversion.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "channels/print_item.h"
#include "channels/runtime_error.h"

namespace pasken {
namespace {

// Short names keep the tables below readable; double_ has its underscore because double is a
// keyword.
constexpr NumberKind int16 = NumberKind::int16;
constexpr NumberKind int32 = NumberKind::int32;
constexpr NumberKind single = NumberKind::single;
constexpr NumberKind double_ = NumberKind::double_;

// Names the kind in failure messages. The switch has no default, so a compiler can warn when a
// kind is added without a name; the last return serves a value outside the four.
const char* kindName(NumberKind kind) {
  switch (kind) {
    case NumberKind::int16:
      return "int16";
    case NumberKind::int32:
      return "int32";
    case NumberKind::single:
      return "single";
    case NumberKind::double_:
      return "double";
  }
  return "?";
}

// The error number `action` raises, 0 when it raises none.
int errorOf(const std::function<void()>& action) {
  // Catches RuntimeError alone; an exception of another type passes through and fails the test.
  try {
    action();
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

// --- number to text ------------------------------------------------------------------------

TEST(FormatNumber, PrintedSingleItems) {
  // Six significant digits are shown, so 999999.7 rounds to 1000000 and changes to 1E+06, while
  // 999999.4 stays plain. The small values here stay plain as long as six decimals hold them:
  // .001234 does, but 0.0001234 needs seven and becomes 1.234E-04. For 1.000174999 the seventh
  // digit, 4, rounds down to 1.00017; rounding to seven digits first would give 1.000175 and then,
  // wrongly, 1.00018.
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
    // itemBytes adds the blank that follows a printed number; formatNumber, used in the tests
    // below, ends with the last digit.
    EXPECT_EQ(itemBytes(Number{c.value, single}), c.printed) << c.value;
  }
}

// A positive number starts with a blank in the place of the sign, so 7 and -7 take the same width.
// Negative zero loses its sign, and 1000000 stays plain, where a single changes to an exponent.
TEST(FormatNumber, Integers) {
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
  // Eleven digits fit into sixteen, so no exponent is needed; where a double does need one it is
  // written with D, as in the next case.
  EXPECT_EQ(formatNumber(20315234500.0, double_), " 20315234500");
  EXPECT_EQ(formatNumber(-1e300, double_), "-1D+300");
}

TEST(FormatNumber, ValuesThatDoNotFitTheirKindRaiseOverflow) {
  // The value arrives as a double and may exceed the kind named beside it: 1e39 is beyond the
  // largest float, 40000 beyond 32767.
  EXPECT_EQ(errorOf([] { formatNumber(1e39, single); }), error::overflow);
  EXPECT_EQ(errorOf([] { formatNumber(40000, int16); }), error::overflow);
  EXPECT_EQ(errorOf([] { formatNumber(std::numeric_limits<double>::infinity(), double_); }),
            error::overflow);
}

TEST(FormatNumber, PageNumberBetweenDashes) {
  // The first blank is the place of the sign, the second the one that follows a printed number.
  EXPECT_EQ("-" + itemBytes(Number{2, single}) + "-", "- 2 -");
}

// --- text to number ------------------------------------------------------------------------

struct ParseCase {
  std::string text;
  double value;
  NumberKind kind;
};

// Exact equality is meant: 21.3f widened to double differs from 21.3, so a value rounded to the
// wrong kind fails even where the kind is reported correctly.
void expectParses(const ParseCase& c) {
  const Number number = parseNumber(c.text);
  EXPECT_EQ(number.value, c.value) << "'" << c.text << "'";
  EXPECT_EQ(number.kind, c.kind) << "'" << c.text << "' gave " << kindName(number.kind);
}

// No digit stands where the number must begin, and the result is zero, not an error. Blanks are
// skipped in front but not behind a sign, as "- 5" shows, and a tab is not skipped at all.
TEST(ParseNumber, MalformedTextGivesInt16Zero) {
  for (const char* text :
       {"", "   ", "abc", ".", "-", "+", "- 5", "-.", ". 5", "&", "&H", "&O", "&X1", "\t5", "e5"}) {
    expectParses({text, 0, int16});
  }
}

TEST(ParseNumber, EndsAtFirstBlankOrByteThatCannotContinue) {
  // An exponent letter without digits behind it is left out and does not affect the kind: "1E" is
  // an int16 like "1", and "2.5E" a single like "2.5".
  const ParseCase cases[] = {
      {"  -5", -5, int16},  {"+.5", 0.5, single},   {"1 2", 1, int16},     {"12 34", 12, int16},
      {"12abc", 12, int16}, {"3.5.1", 3.5, single}, {"5\t", 5, int16},     {"-0", 0, int16},
      {"1E", 1, int16},     {"1E+", 1, int16},      {"2.5E", 2.5, single}, {"007", 7, int16},
      {"12,5", 12, int16},
  };
  for (const auto& c : cases) expectParses(c);
}

TEST(ParseNumber, KindFollowsDigitsAndExponent) {
  // A whole number takes the first of int16 and int32 that holds it with its sign, so "-32768" is
  // int16 but "32768" int32. With a fraction, up to seven significant digits give a single and
  // eight a double. An exponent decides by its letter, E for single and D for double.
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
  // A mark is followed where the value allows it: "40000%" does not fit int16 and becomes int32.
  // Singles near 16777217 lie two apart, so that number is a tie; the distant 1 lifts it to
  // 16777218. A double on the way would lose that 1 and the tie would fall to 16777216.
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
  // Hexadecimal and octal results are doubles, however small. Reading stops at the first byte that
  // is no digit of the base, so "&H1G" is 1 and "&HG" a double zero, whereas "&H" with nothing
  // behind it counts as malformed above and gives an int16.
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
  // The limit is that of the kind the text asks for: 1 with 40 zeros would fit a double, but its
  // mark makes it a single. The exponent 99999999999999 does not fit 32 bits and must not wrap
  // into a small one. The 300 hexadecimal digits stand for nearly 2^1200, beyond any double.
  for (const std::string& text :
       {std::string("1E39"), std::string("-1E39"), std::string("3.4028236E38"),
        std::string("1D309"), std::string("1E99999999999999"),
        std::string("1") + std::string(400, '0'), std::string("1") + std::string(40, '0') + "!",
        std::string("&H") + std::string(300, 'F')}) {
    EXPECT_EQ(errorOf([&] { parseNumber(text); }), error::overflow) << text;
  }
}

TEST(ParseNumber, LongDigitStringsRoundCorrectly) {
  // 1 + 2^-53 + tiny: past the 800 digits kept, a non-zero digit still breaks the tie
  const std::string half = "1.00000000000000011102230246251565404236316680908203125";
  // Exactly halfway between 1 and the next double, the even neighbour wins, which is 1.
  expectParses({half + "#", 1.0, double_});
  expectParses({half + std::string(900, '0') + "1#", 1.0000000000000002, double_});
}

// An empty value means that the text cannot be read as the kind asked for.
struct ParseAsCase {
  std::string text;
  NumberKind kind;
  std::optional<double> value;
};

void expectReadsAs(const ParseAsCase& c) {
  EXPECT_EQ(parseNumberAs(c.text, c.kind), c.value) << "'" << c.text << "' " << kindName(c.kind);
}

TEST(ParseNumberAs, ReadsOneTypedNumber) {
  // The caller names the kind, so the text's own form does not limit it: "1.5e1" reads as the
  // int32 15. Text that parseNumber takes for zero, such as "-" or "abc", gives no value here, yet
  // a lone point still reads as 0. A number too large for its kind also gives no value instead of
  // raising overflow.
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
  // The range is checked after rounding. 32767.5 is a tie that goes to the even 32768 and no
  // longer fits, while -32768.5 goes to -32768 and does. A digit past the half, as in 2.5000001,
  // ends the tie and rounds up to 3.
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
  EXPECT_EQ(parseNumberAs("&H10", int16), 16);
  // The int16 asked for is not enforced on this form: 65535 comes back whole, and the overflow is
  // raised when storeAs puts it into the variable.
  EXPECT_EQ(parseNumberAs("&HFFFF", int16), 65535);
  EXPECT_EQ(parseNumberAs("&o17", single), 15);
  EXPECT_EQ(parseNumberAs("&H", single), 0);
  EXPECT_EQ(errorOf([] { storeAs(*parseNumberAs("&HFFFF", int16), int16); }), error::overflow);
  // Too large for any double, this form raises overflow, where a decimal number too large gives no
  // value.
  EXPECT_EQ(errorOf([] { parseNumberAs(std::string("&H") + std::string(300, 'F'), double_); }),
            error::overflow);
}

// --- number to the kind of a variable ------------------------------------------------------

TEST(StoreAs, RoundsToTheKindOfTheVariable) {
  const struct {
    double value;
    NumberKind kind;
    double stored;
  } cases[] = {
      {21.3, single, 21.3f}, {1e-50, single, 0},      {3.4028235e38, single, FLT_MAX},
      {2.5, int16, 2},       {3.5, int16, 4},         {-2.5, int16, -2},
      {2.7, int16, 3},       {-0.4, int16, 0},        {-32768.5, int16, -32768},
      {65535, int32, 65535}, {1e300, double_, 1e300},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(storeAs(c.value, c.kind), c.stored) << c.value << " " << kindName(c.kind);
  }
}

TEST(StoreAs, ValuesThatDoNotFitRaiseOverflow) {
  // Infinity is refused even for a double. NaN is in the table because comparisons with it are
  // false, so a check for "below the least or above the greatest" alone would let it through.
  const double infinity = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    NumberKind kind;
  } cases[] = {
      {1e39, single},         {-1e39, single},
      {3.4028236e38, single}, {32767.5, int16},
      {65535, int16},         {-32769, int16},
      {2147483648.0, int32},  {infinity, double_},
      {-infinity, single},    {std::numeric_limits<double>::quiet_NaN(), int32},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(errorOf([&] { storeAs(c.value, c.kind); }), error::overflow)
        << c.value << " " << kindName(c.kind);
  }
}

// --- byte strings --------------------------------------------------------------------------

const std::string kTen = "0123456789";
const std::string kNihon = "\x93\xfa\x96\x7b";  // two double-byte characters

TEST(ByteStrings, CutsCountBytes) {
  // 216 bytes, so the last 184 begin at offset 32.
  const std::string record = std::string(32, 'a') + std::string(184, 'b');
  // Positions in middlePart count from 1: position 10 of the ten bytes is the "9", and 11, one
  // past the end, gives an empty text. A count beyond the end is cut to what is there. The text
  // that begins with a zero byte needs its length spelled out, or the literal would end at once.
  const struct {
    std::string cut;
    std::string expected;
  } cases[] = {
      {leftPart(kTen, 0), ""},
      {leftPart(kTen, 3), "012"},
      {leftPart(kTen, 20), kTen},
      {leftPart(kNihon, 1), "\x93"},  // a cut may split a character
      {rightPart(kTen, 0), ""},
      {rightPart(kTen, 3), "789"},
      {rightPart(kTen, 20), kTen},
      {rightPart(record, 184), record.substr(32)},
      {middlePart(kTen, 11, 5), ""},
      {middlePart(kTen, 10, 5), "9"},
      {middlePart(kTen, 3, 4), "2345"},
      {middlePart(kTen, 3, 0), ""},
      {middlePart(kTen, 1, 10), kTen},
      {middlePart(kNihon, 2, 2), "\xfa\x96"},
      {middlePart("", 1, 1), ""},
      {blanks(0), ""},
      {blanks(3), "   "},
      {codesToText({13, 10}), "\r\n"},
      {codesToText({12}), "\f"},
      {codesToText({0, 65, 255}), std::string("\0A\xff", 3)},
      {joinText("ab", "cd"), "abcd"},
      {joinText("", ""), ""},
      {joinText(kNihon, "\r\n"), kNihon + "\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.cut, c.expected);
}

TEST(ByteStrings, BadCountsRaiseIllegalFunctionCall) {
  // A count of zero is allowed above, so -1 is the first bad one; for a position, 0 already is.
  const std::function<void()> actions[] = {
      [] { leftPart(kTen, -1); },      [] { rightPart(kTen, -1); },
      [] { middlePart(kTen, 0, 1); },  [] { middlePart(kTen, -1, 1); },
      [] { middlePart(kTen, 1, -1); }, [] { blanks(-1); },
      [] { codesToText({256}); },      [] { codesToText({-1}); },
      [] {
        // A valid code comes first, so checking the first code alone would miss the 300.
        codesToText({65, 300}); },
  };
  for (std::size_t i = 0; i < std::size(actions); ++i) {
    EXPECT_EQ(errorOf(actions[i]), error::illegalFunctionCall) << "case " << i;
  }
}

TEST(ByteStrings, LengthAndComparison) {
  EXPECT_EQ(byteLength(""), 0);
  EXPECT_EQ(byteLength(kNihon), 4);
  EXPECT_EQ(byteLength(std::string(216, 'x')), 216);
  // Bytes compare as unsigned: 0x81 comes after "A", though as a signed char it would be negative
  // and come before. Where one text begins the other, the shorter comes first. The order is
  // exactly -1, 0 or 1, not just a sign.
  const struct {
    std::string a;
    std::string b;
    int order;
  } cases[] = {
      {"Y", "Y", 0},         {"y", "Y", 1},       {"Y", "y", -1},   {"", "A", -1},
      {"", "", 0},           {"AB", "A", 1},      {"A", "AB", -1},  {"\x81", "A", 1},
      {"A\x82", "A\x7f", 1}, {kNihon, kNihon, 0}, {"AB", "AC", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(compareText(c.a, c.b), c.order) << c.a << " vs " << c.b;
}

TEST(ByteStrings, JoinLongerThanAnyTextRaisesStringTooLong) {
  // Never read: the join fails on the lengths alone, so the pages are not even touched.
  constexpr std::size_t kMostBytes = std::numeric_limits<std::int32_t>::max();
  // The buffer is left uninitialized on purpose; filling two gigabytes would cost time and memory
  // for bytes that do not matter.
  const auto longest = std::make_unique_for_overwrite<char[]>(kMostBytes);
  const std::string_view text(longest.get(), kMostBytes);
  // One byte over the limit, on either side of the join. Two of the longest texts make 4294967294
  // bytes, which would wrap to -2 in a signed 32-bit sum and seem to fit.
  EXPECT_EQ(errorOf([&] { joinText(text, "x"); }), error::stringTooLong);
  EXPECT_EQ(errorOf([&] { joinText("x", text); }), error::stringTooLong);
  EXPECT_EQ(errorOf([&] { joinText(text, text); }), error::stringTooLong);
}

}  // namespace
}  // namespace pasken
