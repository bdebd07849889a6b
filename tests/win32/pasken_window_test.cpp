// pasken.exe's window as a user sees it: closing it at a question, and what it has painted (read
// from its pixels) before and during its waits.
#include "tests/support/win32/pasken_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "tests/support/folder_test.h"
#include "tests/support/generated_report.h"
#include "tests/support/shift_jis.h"
#include "tests/support/win32/painted_window.h"

namespace pasken {
namespace {

using namespace test;
namespace fs = std::filesystem;

const std::string pressAnyKey = sjis("任意のキーを押してください");

class PaskenWindowTest : public FolderTest {
 protected:
  // Answers each question once the window has painted it.
  bool answerOnScreen(PaskenWindow& pasken, const Answers& answers) {
    const std::pair<const char*, const std::string*> questions[] = {
        {"      無視する最大仰角の値は ? ", &answers.elevation},
        {"      プリンタに出力しますか？ [Y/N]? ", &answers.print},
        {"      ファイルに出力しますか？ [Y/N]? ", &answers.file},
    };
    for (const auto& [question, answer] : questions) {
      if (!pasken.waitUntilPainted(sjis(question))) return false;
      pasken.typeCharacters(*answer + "\r");
    }
    return true;
  }

  const std::string report = generatedReport("GENERATED PASS REPORT", interleavedSections(30, 3));
};

TEST_F(PaskenWindowTest, ClosingTheWindowAtAQuestionEndsTheProgram) {
  give("Satinfo.txt", report);
  PaskenWindow pasken(folder.path());
  ASSERT_TRUE(pasken.waitForText(sjis("無視する最大仰角の値は ? ")));
  pasken.close();
  EXPECT_EQ(pasken.exitStatus(), 2u);
  EXPECT_EQ(bytes("Satinfo.txt"), report) << "untouched";
  EXPECT_FALSE(exists("work.dat"));
  EXPECT_FALSE(exists("Pasken.txt"));
}

// The completion line is on the screen during the three seconds the program waits after it:
// painted while the work file is still there and the pass report not yet emptied, which the
// end part after the wait does.
TEST_F(PaskenWindowTest, TheCompletionLineIsPaintedBeforeTheWait) {
  give("Satinfo.txt", report);
  PaskenWindow pasken(folder.path());
  ASSERT_TRUE(answerOnScreen(pasken, {"0", "N", "Y"}));
  const std::string completion = sjis("      結果をカレントフォルダの Pasken.txt に出力しました");
  auto beforeTheEndPart = [&] { return exists("work.dat") && bytes("Satinfo.txt") == report; };
  bool paintedBeforeTheEndPart = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!paintedBeforeTheEndPart && pasken.running() &&
         std::chrono::steady_clock::now() < deadline) {
    const bool before = beforeTheEndPart();
    const bool painted = findPaintedRow(paintedClientArea(pasken.window()), completion).has_value();
    paintedBeforeTheEndPart = before && painted && beforeTheEndPart();
    if (!paintedBeforeTheEndPart) Sleep(20);
  }
  EXPECT_TRUE(paintedBeforeTheEndPart);
  EXPECT_EQ(pasken.exitStatus(), 0u);
  EXPECT_EQ(bytes("Satinfo.txt"), "");
  EXPECT_FALSE(exists("work.dat"));
  EXPECT_TRUE(exists("Pasken.txt"));
}

// The grid's rows do not all fit the window as placed: after the error line of an empty pass
// report, the pause's text, the last rows written, are scrolled into view and painted while the
// program waits for a key.
TEST_F(PaskenWindowTest, ThePauseAfterAnErrorIsInView) {
  give("Satinfo.txt", "");
  PaskenWindow pasken(folder.path());
  ASSERT_TRUE(answerOnScreen(pasken, {"10", "N", "N"}));
  ASSERT_TRUE(pasken.waitUntilPainted("Error  44  23 "));
  ASSERT_TRUE(pasken.waitUntilPainted(sjis("中断しました PASKEN[88行] ")));
  ASSERT_TRUE(pasken.waitUntilPainted(pressAnyKey));
  EXPECT_TRUE(pasken.running()) << "waits for the key";
  pasken.typeCharacters(" ");
  EXPECT_EQ(pasken.exitStatus(), 1u);
  EXPECT_EQ(bytes("Satinfo.txt"), "");
  EXPECT_FALSE(exists("Pasken.txt"));
}

// Without a pass report the window says so and, since it closes with the program, waits for
// a key before it goes.
TEST_F(PaskenWindowTest, WithoutAPassReportTheMessageStaysUntilAKey) {
  PaskenWindow pasken(folder.path());
  ASSERT_TRUE(answerOnScreen(pasken, {"10", "N", "Y"}));
  ASSERT_TRUE(pasken.waitUntilPainted(sjis("Satinfo.txtが見つかりません")));
  ASSERT_TRUE(pasken.waitUntilPainted(pressAnyKey));
  EXPECT_TRUE(pasken.running()) << "waits for the key";
  pasken.typeCharacters("\x1b");  // Escape is a key like any other
  EXPECT_EQ(pasken.exitStatus(), 1u);
  EXPECT_FALSE(exists("Satinfo.txt"));
  EXPECT_FALSE(exists("Pasken.txt"));
  EXPECT_FALSE(exists("work.dat"));
}

}  // namespace
}  // namespace pasken
