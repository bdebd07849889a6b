/*
 * Checks the byte string functions, which count bytes and not characters. Cuts longer than the
 * text give what is there, while negative counts, start positions below 1 and codes outside 0 to
 * 255 raise an error. Comparison and the length limit of joined texts are tested at their edges.
 */
#include "channels/text/byte_strings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "channels/errors/error_numbers.h"
#include "tests/support/error_number_of.h"

namespace pasken {
namespace {

using namespace test;

const std::string kTen = "0123456789";
const std::string kNihon = "\x93\xfa\x96\x7b";  // two double-byte characters

TEST(ByteStrings, CutsCountBytes) {
  // 32 + 184 = 216 bytes, so the right 184 are exactly those from offset 32.
  const std::string record = std::string(32, 'a') + std::string(184, 'b');
  // Positions count from 1: four bytes from position 3 of "0123456789" are "2345". Position 10
  // with a count of 5 gives just "9", and position 11, one past the end, gives an empty text. The
  // text with a zero byte needs its length of 3 spelled out, or the constructor would stop at that
  // byte.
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
  // Most values lie one step outside their range. In the last case a valid code comes first, so
  // every code has to be checked.
  const std::function<void()> actions[] = {
      [] { leftPart(kTen, -1); },      [] { rightPart(kTen, -1); },
      [] { middlePart(kTen, 0, 1); },  [] { middlePart(kTen, -1, 1); },
      [] { middlePart(kTen, 1, -1); }, [] { blanks(-1); },
      [] { codesToText({256}); },      [] { codesToText({-1}); },
      [] {
        codesToText({65, 300}); },
  };
  for (std::size_t i = 0; i < std::size(actions); ++i) {
    EXPECT_EQ(errorNumberOf(actions[i]), error::illegalFunctionCall) << "case " << i;
  }
}

TEST(ByteStrings, LengthAndComparison) {
  EXPECT_EQ(byteLength(""), 0);
  EXPECT_EQ(byteLength(kNihon), 4);
  EXPECT_EQ(byteLength(std::string(216, 'x')), 216);
  // The result is exactly -1, 0 or 1. Bytes compare as unsigned, so 0x81 comes after "A" (0x41),
  // and a text comes after its own beginning: "AB" after "A".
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

// The join fails on the lengths alone, so no text that long is needed.
TEST(ByteStrings, JoinLongerThanAnyTextRaisesStringTooLong) {
  EXPECT_EQ(longestText, 2147483647u);
  EXPECT_EQ(joinedLength(longestText, 0), longestText);
  EXPECT_EQ(joinedLength(0, longestText), longestText);
  EXPECT_EQ(joinedLength(longestText - 3, 3), longestText);
  // SIZE_MAX + 1 wraps around to 0, so a check that adds first and compares afterwards would let
  // the last two pairs through.
  const std::pair<std::size_t, std::size_t> tooLong[] = {
      {longestText, 1}, {1, longestText}, {longestText, longestText}, {SIZE_MAX, 1}, {1, SIZE_MAX}};
  for (const auto& [a, b] : tooLong) {
    EXPECT_EQ(errorNumberOf([&] { joinedLength(a, b); }), error::stringTooLong) << a << " + " << b;
  }
}

}  // namespace
}  // namespace pasken
