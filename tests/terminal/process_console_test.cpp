// Which console the program gets: the pipe console when standard input is not a terminal.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/temporary_folder.h"

namespace pasken::test {
namespace {

std::string outputOf(const std::string& command) {
  std::FILE* pipe = ::popen(command.c_str(), "r");
  std::string output;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
  int status = ::pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  return output;
}

TEST(ProcessConsole, WithoutATerminalTheWindowIsATranscriptOfLines) {
  std::string output =
      outputOf("printf 'はい\\r\\n5\\n' | LANG=C.UTF-8 " + std::string(CONSOLE_PROBE));
  EXPECT_EQ(output, "コンソールの試験\n      名前は ? はい\n[はい]\n      数は ? 5\n 5 \n" +
                        std::string(79, '-') + " \nあ<\nend\n");
}

TEST(ProcessConsole, InAShiftJisLocaleTheBytesPassThrough) {
  // A Shift_JIS locale of the test's own, since systems rarely have one.
  testing::TemporaryFolder folder;
  const std::string& locales = folder.path();
  ASSERT_EQ(std::system(("localedef -c -i ja_JP -f SHIFT_JIS '" + locales +
                         "/ja_JP.SJIS' 2>/dev/null; test -d '" + locales + "/ja_JP.SJIS'")
                            .c_str()),
            0);
  std::string output = outputOf("printf '\\202\\315\\n5\\n' | LOCPATH='" + locales +
                                "' LC_ALL=ja_JP.SJIS " + std::string(CONSOLE_PROBE));
  // The banner, and the typed はい shown back as the same bytes.
  EXPECT_EQ(output.substr(0, 16),
            "\x83\x52\x83\x93\x83\x5c\x81\x5b\x83\x8b\x82\xcc\x8e\x8e\x8c\xb1");
  EXPECT_NE(output.find("[\x82\xcd]"), std::string::npos) << output;
}

}  // namespace
}  // namespace pasken::test
