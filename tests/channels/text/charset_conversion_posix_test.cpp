#include "channels/text/charset_conversion.h"

#include <gtest/gtest.h>

#include "channels/text/posix/charset_conversion_posix.h"

namespace pasken {
namespace {

TEST(CharsetConversion, ShiftJisCharsetsPassBytesThrough) {
  for (const char* name : {"SHIFT_JIS", "Shift-JIS", "SJIS", "CP932", "WINDOWS-31J"}) {
    EXPECT_TRUE(isShiftJisCharset(name)) << name;
    EXPECT_EQ(cp932ToCharset("\x82\xa0\x80", name), "\x82\xa0\x80") << name;
    EXPECT_EQ(charsetToCp932("\x82\xa0\x80", name), "\x82\xa0\x80") << name;
  }
  EXPECT_FALSE(isShiftJisCharset("UTF-8"));
  EXPECT_FALSE(isShiftJisCharset("EUC-JP"));
}

TEST(CharsetConversion, ConvertsToOtherCharsets) {
  EXPECT_EQ(cp932ToCharset("\x82\xa0", "EUC-JP"), "\xa4\xa2");
  EXPECT_EQ(charsetToCp932("\xa4\xa2", "EUC-JP"), "\x82\xa0");
  EXPECT_EQ(cp932ToCharset("ab\x82\xa0", "ANSI_X3.4-1968"), "ab?");
  // A byte that is no character takes none of the bytes after it along: EUC-JP's half-width
  // ｱ (SS2 and its byte) comes whole after it.
  EXPECT_EQ(charsetToCp932("\xff\x8e\xb1", "EUC-JP"), "?\xb1");
  // A character that Shift_JIS lacks is one '?' and takes no bytes of the next along: JIS X
  // 0212's 丂 (SS3 B0 A1) is not read as a mark and 亜 (B0 A1), and ˇ (SS3 A2 B0) leaves the
  // あ (A4 A2) after it whole.
  EXPECT_EQ(charsetToCp932("\x8f\xb0\xa1", "EUC-JP"), "?");
  EXPECT_EQ(charsetToCp932("\x8f\xa2\xb0\xa4\xa2", "EUC-JP"), "?\x82\xa0");
}

// The bytes at the end of a text that start a character whose other bytes have not come.
TEST(CharsetConversion, FindsACharacterCutOffAtTheEnd) {
  struct Case {
    const char* charset;
    std::string text;
    std::size_t cutOff;
  };
  const Case cases[] = {
      {"UTF-8", "a\xe3\x81", 2},
      {"UTF-8", "a\xe3\x81\x82", 0},
      {"UTF-8",
       "\xe3\x81"
       "a",
       0},
      {"UTF-8", "a\xff", 0},
      {"EUC-JP", "\xa4", 1},
      {"EUC-JP", "\xa4\xa2\x8f\xb0", 2},
      {"SHIFT_JIS", "a\x82", 1},
      {"SHIFT_JIS", "\x82\x82", 0},
      {"SHIFT_JIS", "\x82\x82\x82", 1},
      {"SHIFT_JIS", "\x82 \x82", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cutOffCharacterLength(c.text, c.charset), c.cutOff) << c.charset << " " << c.text;
  }
}

}  // namespace
}  // namespace pasken
