#include "channels/text/charset_conversion.h"

#include <gtest/gtest.h>

namespace pasken {
namespace {

// Shift_JIS bytes worked out from the JIS X 0208 table and CP932's single-byte half.
struct Pair {
  const char* utf8;
  const char* cp932;
};
const Pair pairs[] = {
    {"Pasken 10", "Pasken 10"},
    {"\\~", "\x5c\x7e"},                     // CP932 keeps ASCII there
    {"あ", "\x82\xa0"},                      // hiragana
    {"仰角", "\x8b\xc2\x8a\x70"},            // kanji
    {"？［］", "\x81\x48\x81\x6d\x81\x6e"},  // full-width punctuation
    {"ｱｲ", "\xb1\xb2"},                      // half-width katakana
    {"①", "\x87\x40"},                       // an NEC extension of CP932
};

TEST(CharsetConversion, ConvertsBothWaysBetweenShiftJisAndUtf8) {
  for (const Pair& pair : pairs) {
    EXPECT_EQ(cp932ToUtf8(pair.cp932), pair.utf8) << pair.utf8;
    EXPECT_EQ(utf8ToCp932(pair.utf8), pair.cp932) << pair.utf8;
  }
}

TEST(CharsetConversion, MarksWhatHasNoCharacterWithAQuestionMark) {
  EXPECT_EQ(cp932ToUtf8("a\x80"
                        "b"),
            "a?b");                       // no character at 0x80
  EXPECT_EQ(cp932ToUtf8("a\x82"), "a?");  // a lead byte without its second byte
  EXPECT_EQ(utf8ToCp932("a😀b"), "a?b");   // no such character in Shift_JIS
  EXPECT_EQ(utf8ToCp932("a\xff"
                        "b"),
            "a?b");                           // not UTF-8 at all
  EXPECT_EQ(utf8ToCp932("a\xe3\x81"), "a?");  // a character cut off
}

}  // namespace
}  // namespace pasken
