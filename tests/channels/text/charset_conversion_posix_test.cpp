#include "channels/text/charset_conversion.h"

#include <gtest/gtest.h>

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
}

}  // namespace
}  // namespace pasken
