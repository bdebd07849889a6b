#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "channels/text/charset_conversion.h"
#include "channels/text/locale_charset.h"

namespace pasken {
namespace {

struct Conversion {
  const char* what;
  std::string cp932;
  std::string utf8;
};

// Each line is one character class of Shift_JIS: ASCII, half-width katakana, a double-byte
// character, a double-byte character with a trail byte in the ASCII range.
const Conversion conversions[] = {
    {"ASCII", "Pasken 10:30", "Pasken 10:30"},
    {"half-width katakana", "\xb1\xdd", "\xef\xbd\xb1\xef\xbe\x9d"},  // ｱﾝ
    {"typeface name", "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9",         // ＭＳ 明朝
     "\xef\xbc\xad\xef\xbc\xb3\x20\xe6\x98\x8e\xe6\x9c\x9d"},
    {"trail byte in the ASCII range", "\x83\x5c\x83\x41", "\xe3\x82\xbd\xe3\x82\xa2"},  // ソア
    {"empty", "", ""},
};

TEST(CharsetConversionWin32, ConvertsShiftJisToAndFromUtf8) {
  for (const Conversion& conversion : conversions) {
    EXPECT_EQ(cp932ToUtf8(conversion.cp932), conversion.utf8) << conversion.what;
    EXPECT_EQ(utf8ToCp932(conversion.utf8), conversion.cp932) << conversion.what;
  }
}

TEST(CharsetConversionWin32, ShowsAByteWithoutCharacterAsOneQuestionMark) {
  const Conversion cases[] = {
      {"lead byte at the end", "A\x82", "A?"},
      {"lead byte before a byte that cannot follow it", "\x82 A", "? A"},
      {"lead byte of an empty row", "\x85\x40", "?@"},
  };
  for (const Conversion& c : cases) EXPECT_EQ(cp932ToUtf8(c.cp932), c.utf8) << c.what;
}

TEST(CharsetConversionWin32, TurnsCharactersThatShiftJisLacksIntoQuestionMarks) {
  EXPECT_EQ(utf8ToCp932("caf\xc3\xa9"), "caf?");      // é has no look-alike stand-in
  EXPECT_EQ(utf8ToCp932("\xf0\x9f\x9b\xb0!"), "?!");  // 🛰 outside the basic plane
  EXPECT_EQ(utf8ToCp932("\xff"
                        "A"),
            "?A");  // not UTF-8 at all
}

// However a locale or a user spells it, Shift_JIS is the program's own character set.
TEST(CharsetConversionWin32, KnowsShiftJisByEachOfItsNames) {
  for (const char* name :
       {"CP932", "cp932", "932", "Shift_JIS", "shift-jis", "SJIS", "Windows-31J", "MS_Kanji"}) {
    EXPECT_TRUE(isShiftJisCharset(name)) << name;
    EXPECT_EQ(cp932ToCharset("\x82\xa0", name), "\x82\xa0") << name;
  }
  for (const char* name : {"UTF-8", "EUC-JP", "CP1252", "ISO-8859-1"}) {
    EXPECT_FALSE(isShiftJisCharset(name)) << name;
  }
  EXPECT_EQ(cp932ToCharset("\x82\xa0", "utf_8"), "\xe3\x81\x82");  // あ
}

// The tests run in a Japanese locale, whose ANSI code page is Shift_JIS.
TEST(CharsetConversionWin32, TheLocalesCharacterSetIsTheAnsiCodePage) {
  EXPECT_EQ(localeCharset(), "CP932");
  EXPECT_TRUE(isShiftJisCharset(localeCharset()));
}

}  // namespace
}  // namespace pasken
