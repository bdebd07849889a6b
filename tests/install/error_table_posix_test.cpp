// What each error line's hint says stands in every document that a user reads, beside its error
// number and exactly as the program shows it: both READMEs, both manual pages and the Japanese
// read-me of the Windows zip (kept in UTF-8 with LF line ends, converted when the zip is made).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "channels/errors/error_hints.h"
#include "tests/support/raised_errors.h"
#include "tests/support/shift_jis.h"
#include "tests/support/temporary_folder.h"

namespace pasken {
namespace {

using namespace test;

struct Document {
  const char* path;
  std::function<std::string(int number, const std::string& hint)> entry;
};

std::string tableRow(int number, const std::string& hint) {
  return "| " + std::to_string(number) + " | " + hint + " |";
}

std::string manPageEntry(int number, const std::string& hint) {
  return ".TP\n.B " + std::to_string(number) + "\n.nf\n" + hint + "\n.fi\n";
}

std::string readMeLine(int number, const std::string& hint) {
  std::string numberColumn = std::to_string(number);
  numberColumn.resize(4, ' ');
  return "\n  " + numberColumn + hint + "\n";
}

TEST(ErrorTable, EveryHintStandsInEveryDocumentBesideItsNumber) {
  const Document documents[] = {{"README.md", tableRow},
                                {"README.ja.md", tableRow},
                                {"docs/man/pasken.1", manPageEntry},
                                {"docs/man/ja/pasken.1", manPageEntry},
                                {"packaging/windows/readme-ja.txt", readMeLine}};
  for (const Document& document : documents) {
    const std::string text = fileBytes(std::string(PASKEN_SOURCE_FOLDER "/") + document.path);
    for (int number : raisedErrorNumbers) {
      const std::string entry = document.entry(number, utf8Of(errorHint(number)));
      EXPECT_NE(text.find(entry), std::string::npos) << document.path << " lacks " << entry;
    }
  }
}

}  // namespace
}  // namespace pasken
