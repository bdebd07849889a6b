#include "channels/console/window_messages.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace pasken {
namespace {

// glibc's iconv straight, so that the texts are checked against the character table and not
// against the program's own conversion.
std::string shiftJisOf(const std::string& utf8) {
  iconv_t converter = iconv_open("CP932", "UTF-8");
  std::string result(utf8.size() * 2, '\0');
  char* in = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  char* out = result.data();
  std::size_t outLeft = result.size();
  std::size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  EXPECT_NE(done, static_cast<std::size_t>(-1)) << utf8;
  result.resize(result.size() - outLeft);
  return result;
}

TEST(WindowMessages, AreTheJapaneseTextsInShiftJis) {
  EXPECT_EQ(windowMessage::tryAgain, shiftJisOf("もう一度入力してください"));
  EXPECT_EQ(windowMessage::interrupted, shiftJisOf("\r\n中断しました"));
  EXPECT_EQ(windowMessage::stepUnit, shiftJisOf("行"));
  EXPECT_EQ(windowMessage::errorWord, shiftJisOf("エラー"));
  EXPECT_EQ(windowMessage::pressAnyKey, shiftJisOf("\r\n任意のキーを押してください"));
}

}  // namespace
}  // namespace pasken
