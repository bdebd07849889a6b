// The locale's character set as the environment names it, in the order in which the C library
// looks at the variables, in the locales that the build made for the tests.
#include "channels/text/locale_charset.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pasken {
namespace {

constexpr const char* localeVariables[] = {"LC_ALL", "LC_CTYPE", "LANG", "LOCPATH"};

// The locale variables as a case gives them, the others unset; as they were afterwards.
class LocaleEnvironment {
 public:
  explicit LocaleEnvironment(const std::vector<std::pair<const char*, const char*>>& variables) {
    for (const char* name : localeVariables) {
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
    setenv("LOCPATH", PASKEN_TEST_LOCALES, 1);
    for (const auto& [name, value] : variables) setenv(name, value, 1);
  }
  ~LocaleEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name, value->c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

struct Environment {
  const char* name;
  std::vector<std::pair<const char*, const char*>> variables;
  std::string charset;
};

class LocaleCharset : public ::testing::TestWithParam<Environment> {};

TEST_P(LocaleCharset, IsTheCodesetOfTheLocaleThatTheEnvironmentNames) {
  const std::string before = std::setlocale(LC_CTYPE, nullptr);
  {
    LocaleEnvironment environment(GetParam().variables);
    EXPECT_EQ(localeCharset(), GetParam().charset);
  }
  EXPECT_EQ(std::setlocale(LC_CTYPE, nullptr), before) << "the process's locale is its own";
}

INSTANTIATE_TEST_SUITE_P(
    Environments, LocaleCharset,
    ::testing::Values(
        Environment{"LangAlone", {{"LANG", "ja_JP.UTF-8"}}, "UTF-8"},
        Environment{"LcCtypeBeforeLang",
                    {{"LC_CTYPE", "ja_JP.SJIS"}, {"LANG", "ja_JP.UTF-8"}},
                    "SHIFT_JIS"},
        Environment{"LcAllBeforeBoth",
                    {{"LC_ALL", "ja_JP.EUC-JP"}, {"LC_CTYPE", "ja_JP.SJIS"}, {"LANG", "C.UTF-8"}},
                    "EUC-JP"},
        Environment{"Latin1", {{"LANG", "en_US.ISO-8859-1"}}, "ISO-8859-1"},
        Environment{"NoLocaleAtAll", {}, "ANSI_X3.4-1968"},
        Environment{"TheCLocale", {{"LC_ALL", "C"}, {"LANG", "ja_JP.UTF-8"}}, "ANSI_X3.4-1968"},
        Environment{
            "ALocaleTheSystemDoesNotHave", {{"LANG", "xx_NOWHERE.UTF-8"}}, "ANSI_X3.4-1968"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pasken
