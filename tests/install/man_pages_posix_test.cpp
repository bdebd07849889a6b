// The English and the Japanese manual pages are one page in two languages: each names the
// same synopsis, options, files, exit statuses and environment, only the prose differs.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"

namespace pasken {
namespace {

using namespace test;

// The tagged paragraphs (.TP and the line after it) of each section, by section name; the
// synopsis by its lines.
using PageOutline = std::map<std::string, std::vector<std::string>>;

PageOutline outlineOf(const std::string& page) {
  PageOutline outline;
  std::istringstream lines(page);
  std::string section;
  bool tagFollows = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(".SH ", 0) == 0) {
      section = line.substr(4);
      if (section.size() > 1 && section.front() == '"')
        section = section.substr(1, section.size() - 2);
      continue;
    }
    if (tagFollows) outline[section].push_back(line);
    tagFollows = line.rfind(".TP", 0) == 0;
    if (section == "SYNOPSIS" || section == "書式") outline[section].push_back(line);
  }
  return outline;
}

struct SectionPair {
  const char* english;
  const char* japanese;
};

TEST(ManPages, NameTheSameOptionsFilesExitStatusesAndEnvironment) {
  const PageOutline english = outlineOf(fileBytes(PASKEN_SOURCE_FOLDER "/docs/man/pasken.1"));
  const PageOutline japanese = outlineOf(fileBytes(PASKEN_SOURCE_FOLDER "/docs/man/ja/pasken.1"));
  for (const SectionPair& pair :
       {SectionPair{"SYNOPSIS", "書式"}, SectionPair{"OPTIONS", "オプション"},
        SectionPair{"FILES", "ファイル"}, SectionPair{"EXIT STATUS", "終了ステータス"},
        SectionPair{"DIAGNOSTICS", "診断"}, SectionPair{"ENVIRONMENT", "環境変数"}}) {
    ASSERT_TRUE(english.count(pair.english)) << pair.english;
    EXPECT_FALSE(english.at(pair.english).empty()) << pair.english;
    ASSERT_TRUE(japanese.count(pair.japanese)) << pair.japanese;
    EXPECT_EQ(japanese.at(pair.japanese), english.at(pair.english)) << pair.english;
  }
}

// The three questions are tagged with the program's own prompts in both pages.
TEST(ManPages, ListTheQuestionsAsTheProgramAsksThem) {
  const std::vector<std::string> questions = {".B \"無視する最大仰角の値は ?\"",
                                              ".B \"プリンタに出力しますか？ [Y/N]?\"",
                                              ".B \"ファイルに出力しますか？ [Y/N]?\""};
  EXPECT_EQ(outlineOf(fileBytes(PASKEN_SOURCE_FOLDER "/docs/man/pasken.1"))["DESCRIPTION"],
            questions);
  EXPECT_EQ(outlineOf(fileBytes(PASKEN_SOURCE_FOLDER "/docs/man/ja/pasken.1"))["説明"], questions);
}

}  // namespace
}  // namespace pasken
