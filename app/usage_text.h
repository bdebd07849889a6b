// The texts of the command line, in English and in Japanese, chosen by the user's locale and
// shown in the character set that the consoles show text in (textCharset()). They are
// written here in UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace pasken {

enum class UsageLanguage { english, japanese };

// Japanese when the locale's messages are Japanese: when the first of LC_ALL, LC_MESSAGES and
// LANG that is set and not empty names "ja" (ja_JP.UTF-8, say); English otherwise.
UsageLanguage usageLanguageOfLocale();

// What `--help` shows.
std::string usageText(UsageLanguage language);
// The line that names an argument that the program does not take, and the hint that follows
// it; the argument is shown as it was given.
std::string usageErrorText(UsageLanguage language, std::string_view argument);

}  // namespace pasken
