#include "app/command_line.h"

#include <string>
#include <string_view>

#include "app/usage_text.h"
#include "version.h"

namespace pasken {

namespace {

constexpr std::string_view helpOption = "--help";
constexpr std::string_view versionOption = "--version";

// Writes all of `text`; false when the stream refuses it (a full disk, a closed pipe).
bool writeAll(std::FILE* stream, std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
         std::fflush(stream) == 0;
}

}  // namespace

int answerCommandLine(int argc, const char* const* argv, std::FILE* out, std::FILE* errors) {
  const UsageLanguage language = usageLanguageOfLocale();
  // Every argument is looked at before anything is answered, so that a wrong one anywhere
  // is reported, whatever comes before it.
  for (int n = 1; n < argc; ++n) {
    const std::string_view argument = argv[n];
    if (argument != helpOption && argument != versionOption) {
      writeAll(errors, usageErrorText(language, argument));
      return usageErrorStatus;
    }
  }
  const bool help = std::string_view(argv[1]) == helpOption;
  const std::string answer = help ? usageText(language) : "pasken " + std::string(version) + "\n";
  if (writeAll(out, answer)) return 0;
  writeAll(errors, "pasken: cannot write to standard output\n");
  return 1;
}

}  // namespace pasken
