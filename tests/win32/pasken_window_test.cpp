// pasken.exe's window as a user sees it: closing it at a question, and what it has painted (read
// from its pixels) at its questions and its pauses, at its first size, started minimized and
// made smaller. What it paints during the wait after the completion line is read on a desktop
// of its own (tests/win32_window_alone/).
#include "tests/support/win32/pasken_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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

// Started minimized (as a shortcut set to 最小化 starts it), the window shows the question
// once it is restored, without a key: from its first byte on, in view.
TEST_F(PaskenWindowTest, StartedMinimizedItShowsTheQuestionWhenRestored) {
  give("Satinfo.txt", report);
  PaskenWindow pasken(folder.path(), SW_SHOWMINNOACTIVE);
  const std::string question = sjis("      無視する最大仰角の値は ? ");
  ASSERT_TRUE(pasken.waitForText(question));
  EXPECT_TRUE(IsIconic(pasken.window()));
  ShowWindow(pasken.window(), SW_RESTORE);
  const std::optional<RowInView> shown = pasken.waitUntilPainted(question);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->left, 0);
  pasken.close();
  EXPECT_EQ(pasken.exitStatus(), 2u);
}

// Made smaller than the grid while the question waits lower down (after three answers that
// are asked again), the window brings the question into view at once, without a key.
TEST_F(PaskenWindowTest, MadeSmallerItKeepsTheQuestionInView) {
  give("Satinfo.txt", report);
  PaskenWindow pasken(folder.path());
  const std::string question = sjis("      無視する最大仰角の値は ? ");
  ASSERT_TRUE(pasken.waitForText(question));
  // The keys of one answer at a time: the end of a line empties the queue of typed keys.
  auto questionOnRow = [&](std::size_t row) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (;;) {
      const std::vector<std::string> rows = pasken.screen();
      if (rows.size() > row && rows[row].rfind(question, 0) == 0) return true;
      if (!pasken.running() || std::chrono::steady_clock::now() > deadline) return false;
      Sleep(20);
    }
  };
  for (std::size_t row = 10; row < 16; row += 2) {
    ASSERT_TRUE(questionOnRow(row)) << row;
    pasken.typeCharacters("abc\r");
  }
  ASSERT_TRUE(questionOnRow(16)) << "the fourth question on row 16";
  SetWindowPos(pasken.window(), nullptr, 0, 0, 400, 250, SWP_NOZORDER | SWP_NOMOVE);
  RECT client;
  GetClientRect(pasken.window(), &client);
  ASSERT_LT(client.bottom, 17 * windowFont(pasken.window()).cell().height)
      << "row 16 out of the first rows' view";
  const std::optional<RowInView> shown = pasken.waitUntilPainted(question);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->left, 0);
  pasken.close();
  EXPECT_EQ(pasken.exitStatus(), 2u);
}

// A run that chooses neither output says so, and the message stays until a key: the report is
// kept and the run ends with status 1.
TEST_F(PaskenWindowTest, ARunWithNeitherOutputSaysSoUntilAKey) {
  give("Satinfo.txt", report);
  PaskenWindow pasken(folder.path());
  ASSERT_TRUE(answerOnScreen(pasken, {"10", "N", "N"}));
  ASSERT_TRUE(pasken.waitUntilPainted(
      sjis("      印刷もファイルへの出力もしないので、Satinfo.txt はそのまま残します")));
  ASSERT_TRUE(pasken.waitUntilPainted(pressAnyKey));
  EXPECT_TRUE(pasken.running()) << "waits for the key";
  pasken.typeCharacters(" ");
  EXPECT_EQ(pasken.exitStatus(), 1u);
  EXPECT_EQ(bytes("Satinfo.txt"), report);
  EXPECT_FALSE(exists("work.dat"));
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
