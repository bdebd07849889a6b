#include "channels/text/half_width.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "channels/text/shift_jis.h"
#include "tests/support/shift_jis.h"

namespace pasken {
namespace {

using test::sjis;
using test::utf8Of;

// The one code point of a UTF-8 text, when it is one character of three bytes.
std::optional<char32_t> threeByteCodePoint(const std::string& utf8) {
  if (utf8.size() != 3) return std::nullopt;
  const auto byte = [&](std::size_t n) { return static_cast<unsigned char>(utf8[n]); };
  return char32_t((byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F));
}

// Every double-byte character, as the system's own converter reads it: those that are
// full-width ASCII or the ideographic space become their ASCII form, every other stays.
TEST(WithHalfWidthAscii, TakesExactlyTheFullWidthFormsThatTheSystemKnows) {
  int converted = 0;
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (!isShiftJisLeadByte(static_cast<unsigned char>(lead))) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      const std::string character = {static_cast<char>(lead), static_cast<char>(trail)};
      std::optional<char32_t> codePoint;
      try {
        codePoint = threeByteCodePoint(utf8Of(character));
      } catch (const std::runtime_error&) {  // no character of CP932
      }
      std::string expected = character;
      if (codePoint && *codePoint >= 0xFF01 && *codePoint <= 0xFF5E) {
        expected = std::string(1, static_cast<char>(*codePoint - 0xFF01 + 0x21));
      } else if (codePoint && *codePoint == 0x3000) {
        expected = " ";
      }
      if (expected != character) ++converted;
      EXPECT_EQ(withHalfWidthAscii(character), expected) << std::hex << lead << " " << trail;
    }
  }
  EXPECT_EQ(converted, 94 + 1 + 2) << "each ASCII form once, two of them twice";
}

TEST(WithHalfWidthAscii, TakesWholeCharactersInTheirText) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {sjis("　１０．５　"), " 10.5 "},
      {sjis("Ｙｅｓ"), "Yes"},
      {sjis("ｙ") + "es", "yes"},
      // The second bytes of ア (83 41) and ー (81 5B) are no characters of their own; a stray
      // lead byte takes the next byte with it, and a lone lead byte at the end stays as it is.
      {sjis("アー"), sjis("アー")},
      {"\x83" + sjis("Ａ"), "\x83" + sjis("Ａ")},
      {sjis("はい１") + "\x82", sjis("はい") + "1\x82"},
      {"", ""},
  };
  for (std::size_t n = 0; n < std::size(cases); ++n)
    EXPECT_EQ(withHalfWidthAscii(cases[n].text), cases[n].expected) << "case " << n;
}

}  // namespace
}  // namespace pasken
