// Which console the program gets: the pipe console when standard input is not a terminal.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/posix/shell_command.h"

namespace pasken::test {
namespace {

const std::string utf8Transcript =
    std::string("コンソールの試験\n      名前は ? はい\n[はい]\n      数は ? 5\n 5 \n")
        .append(79, '-') +
    " \nあ<\nend\n";

TEST(ProcessConsole, WithoutATerminalTheWindowIsATranscriptOfLines) {
  std::string output =
      commandOutput("printf 'はい\\r\\n5\\n' | LANG=C.UTF-8 " + std::string(CONSOLE_PROBE));
  EXPECT_EQ(output, utf8Transcript);
}

// As cron, systemd units and many containers start programs: no locale at all, or the C
// locale, whose character set is ASCII. Text then goes out and comes in as UTF-8.
TEST(ProcessConsole, WithoutALocaleOrInTheCLocaleTextIsUtf8) {
  for (std::string environment :
       {"env -i PATH=/usr/bin:/bin", "env -i PATH=/usr/bin:/bin LC_ALL=C",
        "env -i PATH=/usr/bin:/bin LANG=POSIX", "env -i PATH=/usr/bin:/bin LANG=xx_NOWHERE"}) {
    std::string output =
        commandOutput("printf 'はい\\n5\\n' | " + environment + " " + std::string(CONSOLE_PROBE));
    EXPECT_EQ(output, utf8Transcript) << environment;
  }
}

// A locale of the tests' own (built by the build), since systems rarely have the ones these
// tests need.
std::string inLocale(const std::string& name) {
  const std::string folder = PASKEN_TEST_LOCALES;
  EXPECT_TRUE(std::filesystem::is_directory(folder + "/" + name)) << name;
  return "LOCPATH='" + folder + "' LC_ALL=" + name;
}

// A character set that is not ASCII and not Japanese keeps its own conversion: the Japanese
// text has no characters there and shows as one '?' a character, both ways.
TEST(ProcessConsole, InALatinLocaleJapaneseTextIsMarked) {
  std::string locale = inLocale("en_US.ISO-8859-1");
  // "né", then 5, typed in ISO-8859-1
  std::string output =
      commandOutput("printf 'n\\351\\n5\\n' | " + locale + " " + std::string(CONSOLE_PROBE));
  EXPECT_EQ(output,
            std::string("????????\n      ??? ? n?\n[n?]\n      ?? ? 5\n 5 \n").append(79, '-') +
                " \n?<\nend\n");
}

TEST(ProcessConsole, InAShiftJisLocaleTheBytesPassThrough) {
  std::string locale = inLocale("ja_JP.SJIS");
  std::string output =
      commandOutput("printf '\\202\\315\\n5\\n' | " + locale + " " + std::string(CONSOLE_PROBE));
  // The banner, and the typed はい shown back as the same bytes.
  EXPECT_EQ(output.substr(0, 16),
            "\x83\x52\x83\x93\x83\x5c\x81\x5b\x83\x8b\x82\xcc\x8e\x8e\x8c\xb1");
  EXPECT_NE(output.find("[\x82\xcd]"), std::string::npos) << output;
}

}  // namespace
}  // namespace pasken::test
