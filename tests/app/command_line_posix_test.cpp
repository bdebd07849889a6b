// The command line of the Linux program: --help and --version answer and end, anything else is
// a usage error; neither reads, writes nor removes a file, and no question is asked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "channels/text/charset_conversion.h"
#include "tests/support/folder_test.h"
#include "tests/support/posix/pasken_run.h"

namespace pasken {
namespace {

using namespace test;
namespace fs = std::filesystem;

// A folder as a user has it: a pass report and the timetable of an earlier run.
class CommandLine : public FolderTest {
 protected:
  void SetUp() override {
    give("Satinfo.txt", report);
    give("Pasken.txt", earlierTimetable);
  }

  RunResult run(const std::vector<std::string>& arguments,
                const std::vector<std::string>& environment = {}) {
    return runPasken(folder.path(), "10\nN\nY\n", Printer::none, {arguments, environment});
  }

  void expectFilesUntouched() {
    EXPECT_EQ(bytes("Satinfo.txt"), report);
    EXPECT_EQ(bytes("Pasken.txt"), earlierTimetable);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2)
        << "no work.dat, no other file";
  }

  const std::string report = "PASS REPORT\r\n\r\n";
  const std::string earlierTimetable = "EARLIER TIMETABLE\r\n\x1A";
};

TEST_F(CommandLine, VersionNamesTheProgramAndItsVersion) {
  const RunResult result = run({"--version"});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.transcript, "pasken 2.0.0\n");
  EXPECT_EQ(result.standardError, "");
  expectFilesUntouched();
}

// What every usage says, in either language: the files, the way to script the answers, the
// options and each exit status.
void expectUsageOutline(const std::string& usage) {
  for (const char* part :
       {"Satinfo.txt", "Pasken.txt", "work.dat", "printf '10\\nN\\nY\\n' | pasken", "  --help ",
        "  --version ", "\n  0 ", "\n  1 ", "\n  2 ", "\n  64 "})
    EXPECT_NE(usage.find(part), std::string::npos) << part << " in\n" << usage;
}

TEST_F(CommandLine, HelpIsInEnglishOutsideAJapaneseLocale) {
  const RunResult result = run({"--help"});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.transcript.rfind("Usage: pasken\n", 0), 0u) << result.transcript;
  expectUsageOutline(result.transcript);
  EXPECT_NE(result.transcript.find("only N or n turns printing off"), std::string::npos);
  EXPECT_EQ(result.standardError, "");
  expectFilesUntouched();
}

// Japanese locales of the tests' own (built by the build), since a system may have none.
class JapaneseLocales : public CommandLine {
 protected:
  // The locale ja_JP in `charset`; its name.
  static std::string japaneseLocale(const std::string& charset) {
    const std::string name = "ja_JP." + charset;
    EXPECT_TRUE(fs::is_directory(std::string(PASKEN_TEST_LOCALES) + "/" + name)) << name;
    return name;
  }

  static std::vector<std::string> inLocale(const std::string& locale, const std::string& variable) {
    return {std::string("LOCPATH=") + PASKEN_TEST_LOCALES, "LC_ALL=", variable + "=" + locale};
  }
};

// The Japanese usage, in the character set `charset`, on standard output and nothing else.
void expectJapaneseHelp(const RunResult& result, const char* charset) {
  EXPECT_EQ(result.exitStatus, 0);
  const std::string usage = cp932ToUtf8(charsetToCp932(result.transcript, charset));
  EXPECT_EQ(usage.rfind("使い方: pasken\n", 0), 0u) << usage;
  expectUsageOutline(usage);
  for (const char* question : {"無視する最大仰角の値は ?", "プリンタに出力しますか？ [Y/N]?",
                               "ファイルに出力しますか？ [Y/N]?"})
    EXPECT_NE(usage.find(question), std::string::npos) << question;
  EXPECT_EQ(result.standardError, "");
}

TEST_F(JapaneseLocales, HelpAndUsageErrorAreInJapaneseInAJapaneseLocale) {
  const std::string locale = japaneseLocale("UTF-8");
  expectJapaneseHelp(run({"--help"}, inLocale(locale, "LC_ALL")), "UTF-8");

  const RunResult error = run({"--frobnicate"}, inLocale(locale, "LC_ALL"));
  EXPECT_EQ(error.exitStatus, 64);
  EXPECT_EQ(error.standardError,
            "pasken: 受け付けない引数です: '--frobnicate'\n"
            "'pasken --help' で使い方を表示できます。\n");

  expectFilesUntouched();
}

// The language is that of the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty,
// as POSIX orders them and the manual page says, whether or not the system has that locale;
// where the character set is only ASCII, the Japanese help is in UTF-8, as the consoles show
// their text.
TEST_F(JapaneseLocales, TheLanguageIsThatOfTheFirstOfLcAllLcMessagesAndLang) {
  const std::string locales = std::string("LOCPATH=") + PASKEN_TEST_LOCALES;
  struct Case {
    std::vector<std::string> environment;
    bool japanese;
  };
  const Case cases[] = {
      {{locales, "LC_ALL=ja_JP.UTF-8"}, true},
      {{locales, "LC_ALL=", "LANG=C", "LC_MESSAGES=ja_JP.UTF-8"}, true},
      {{locales, "LC_ALL=C", "LC_MESSAGES=ja_JP.UTF-8"}, false},
      {{locales, "LC_ALL=", "LANG=ja_JP.UTF-8", "LC_MESSAGES=C"}, false},
      {{locales, "LC_ALL=", "LANG=ja_JP.UTF-8", "LC_CTYPE=C"}, true},
      {{locales, "LC_ALL=", "LC_MESSAGES=", "LANG=ja_JP.UTF-8"}, true},
      {{"LC_ALL=", "LANG=C", "LC_MESSAGES=ja_JP.no-such-charset"}, true},
  };
  for (const Case& c : cases) {
    std::string settings;
    for (const std::string& setting : c.environment) settings += setting + " ";
    SCOPED_TRACE(settings);
    const RunResult result = run({"--help"}, c.environment);
    if (c.japanese) {
      expectJapaneseHelp(result, "UTF-8");
    } else {
      EXPECT_EQ(result.transcript.rfind("Usage: pasken\n", 0), 0u) << result.transcript;
    }
    EXPECT_EQ(result.exitStatus, 0);
  }
  expectFilesUntouched();
}

TEST_F(JapaneseLocales, HelpIsInTheLocalesCharacterSet) {
  expectJapaneseHelp(run({"--help"}, inLocale(japaneseLocale("EUC-JP"), "LANG")), "EUC-JP");
  expectFilesUntouched();
}

struct WrongCommandLine {
  const char* name;
  std::vector<std::string> arguments;
  const char* reported;  // the argument that the error names
};

class UsageError : public CommandLine, public ::testing::WithParamInterface<WrongCommandLine> {};

TEST_P(UsageError, NamesTheArgumentAndEndsWithStatus64) {
  const WrongCommandLine c = GetParam();
  const RunResult result = run(c.arguments);
  EXPECT_EQ(result.exitStatus, 64);
  EXPECT_EQ(result.transcript, "") << "no banner, no question";
  EXPECT_EQ(result.standardError, "pasken: unknown argument '" + std::string(c.reported) +
                                      "'\nTry 'pasken --help' for more information.\n");
  expectFilesUntouched();
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, UsageError,
    ::testing::Values(WrongCommandLine{"UnknownOption", {"--frobnicate"}, "--frobnicate"},
                      WrongCommandLine{"ShortOption", {"-h"}, "-h"},
                      WrongCommandLine{"EmptyArgument", {""}, ""},
                      WrongCommandLine{"FileName", {"Satinfo.txt"}, "Satinfo.txt"},
                      WrongCommandLine{"AfterHelp", {"--help", "extra"}, "extra"},
                      WrongCommandLine{"AfterBothOptions", {"--version", "--help", "-v"}, "-v"}),
    [](const ::testing::TestParamInfo<WrongCommandLine>& info) { return info.param.name; });

// A help that cannot be written is an error, not a success.
TEST_F(CommandLine, HelpThatCannotBeWrittenEndsWithStatus1) {
  const std::string command = "'" PASKEN_EXECUTABLE "' --help >/dev/full 2>/dev/null";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
}  // namespace pasken
