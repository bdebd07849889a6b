// The texts of the command line, in English and in Japanese, chosen by the user's locale and
// shown in its character set. They are written here in UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace pasken {

enum class UsageLanguage { english, japanese };

// Japanese when the locale's messages are Japanese (LC_ALL, LC_MESSAGES or LANG naming "ja")
// and its character set can show them; English otherwise. Sets the process's messages locale
// from the environment.
UsageLanguage usageLanguageOfLocale();

// What `--help` shows, in the locale's character set.
std::string usageText(UsageLanguage language);
// The line that names an argument that the program does not take, and the hint that follows
// it, in the locale's character set; the argument is shown as it was given.
std::string usageErrorText(UsageLanguage language, std::string_view argument);

}  // namespace pasken
