// pasken.exe on a desktop of its own: its window where it stands and what it shows, the
// keyboard typing the answers (xdotool, through the display as a user's keys come), and a run
// without a printer. A window shown on a desktop takes the keyboard focus, so these tests take
// turns.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/support/folder_test.h"
#include "tests/support/generated_report.h"
#include "tests/support/shift_jis.h"
#include "tests/support/timetable_expectation.h"
#include "tests/support/transcript.h"
#include "tests/support/win32/pasken_window.h"

namespace pasken {
namespace {

using namespace test;
namespace fs = std::filesystem;

const std::string title = "GENERATED PASS REPORT";

// `text` (UTF-8, one line a row) as rows of the screen: Shift_JIS, 80 bytes each.
std::vector<std::string> screenRows(const std::string& text) {
  std::vector<std::string> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::string row = sjis(line);
    rows.push_back(row + std::string(80 - row.size(), ' '));
  }
  return rows;
}

std::vector<std::string> firstRows(const std::vector<std::string>& screen, std::size_t count) {
  return {screen.begin(), screen.begin() + std::min(count, screen.size())};
}

class SecondDesktopTest : public FolderTest {
 protected:
  Turn focus{"Pasken.KeyboardFocus"};
  const std::vector<GeneratedSection> sections = interleavedSections(30, 3);
  const std::string report = generatedReport(title, sections);
};

TEST_F(SecondDesktopTest, TheKeyboardAnswersTheQuestions) {
  give("Satinfo.txt", report);
  PaskenWindow pasken(folder.path());

  char caption[64] = {};
  GetWindowTextA(pasken.window(), caption, sizeof caption);
  EXPECT_STREQ(caption, "Pasken");
  RECT outer;
  GetWindowRect(pasken.window(), &outer);
  EXPECT_EQ(outer.left, 132);
  EXPECT_EQ(outer.top, 132);
  EXPECT_EQ(outer.right - outer.left, 648);
  EXPECT_EQ(outer.bottom - outer.top, 459);

  const std::string question = "      無視する最大仰角の値は ? ";
  ASSERT_TRUE(pasken.waitForText(sjis(question)));
  EXPECT_EQ(firstRows(pasken.screen(), 11), screenRows(bannerTranscript() + question));

  // Not a number: the question comes again on the next line.
  pasken.typeOnKeyboard({"a", "b", "c", "Return"});
  ASSERT_TRUE(pasken.waitForText(sjis("もう一度入力してください")));
  ASSERT_TRUE(pasken.waitForText(sjis(question)));
  // "05", the cursor back over the 5, the 0 rubbed out, a 1 put in front: 15.
  pasken.typeOnKeyboard({"0", "5", "Left", "BackSpace", "1", "Return"});
  ASSERT_TRUE(pasken.waitForText(sjis("プリンタに出力しますか？ [Y/N]? ")));
  pasken.typeOnKeyboard({"n", "Return"});
  ASSERT_TRUE(pasken.waitForText(sjis("ファイルに出力しますか？ [Y/N]? ")));
  EXPECT_EQ(firstRows(pasken.screen(), 15),
            screenRows(bannerTranscript() + question + "abc\n" + "もう一度入力してください\n" +
                       question + "15\n" + "      プリンタに出力しますか？ [Y/N]? n\n" +
                       "      ファイルに出力しますか？ [Y/N]? "));
  pasken.typeOnKeyboard({"y", "Return"});

  EXPECT_EQ(pasken.exitStatus(), 0u);
  EXPECT_FALSE(IsWindow(pasken.window())) << "the window closes at the end";
  EXPECT_EQ(bytes("Pasken.txt"), expectedTimetableFile(title, expectedRows(sections, 15)));
  EXPECT_EQ(bytes("Satinfo.txt"), "");
}

// Without a printer the first printed line fails with 53 at step 191: the error handler shows
// it and pauses; after a key the file is still written, and the report is kept for a run that
// can print it.
TEST_F(SecondDesktopTest, ARunWithoutAPrinterStopsAtItsFirstPrintedLine) {
  give("Satinfo.txt", report);
  PaskenWindow pasken(folder.path());
  ASSERT_TRUE(pasken.answerQuestions({"0", "Y", "Y"}));
  ASSERT_TRUE(pasken.waitForText("Error  53  191 "));
  ASSERT_TRUE(pasken.endThePause());
  EXPECT_EQ(pasken.exitStatus(), 1u);
  EXPECT_EQ(bytes("Pasken.txt"), expectedTimetableFile(title, expectedRows(sections, 0)));
  EXPECT_EQ(bytes("Satinfo.txt"), report);
  EXPECT_FALSE(exists("work.dat"));
}

}  // namespace
}  // namespace pasken
