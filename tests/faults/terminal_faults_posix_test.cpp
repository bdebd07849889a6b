// A failed run in a real terminal: the handler's error line and pause on the screen, a key
// to go on, the end with status 1, and the terminal's settings given back as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/posix/terminal_run.h"
#include "tests/support/report_lines.h"
#include "tests/support/temporary_folder.h"

namespace pasken {
namespace {

namespace fs = std::filesystem;

// One way to make a run fail: prepare fills the work folder, and errorLine is the text that the
// screen must then contain.
struct TerminalFaultCase {
  const char* what;
  std::function<void(const std::string& folder)> prepare;
  std::string errorLine;
  std::string wrapper = "";  // words run before the program
};

TEST(TerminalFault, AFailedRunGivesTheTerminalBack) {
  std::vector<std::string> longFirstLine = test::exampleReportLines();
  // 32,768 bytes, one more than the 32,767 that the case names. The case's lambda holds this
  // vector by reference, so it must outlive the loop.
  longFirstLine[0] = std::string(32768, 'x');
  const TerminalFaultCase cases[] = {
      {"a folder named Satinfo.txt",
       [](const std::string& folder) { fs::create_directory(folder + "/Satinfo.txt"); },
       "Error  75  22"},
      {"a first line over 32,767 bytes",
       [&](const std::string& folder) {
         test::writeFileBytes(folder + "/Satinfo.txt", test::joinedWithCrLf(longFirstLine));
       },
       "Error  15  29"},
      {"a file-size limit that the work file reaches",
       [](const std::string& folder) {
         // The report itself is the ordinary sample; what fails this run is the 1000-byte limit
         // that prlimit sets for files the program writes.
         fs::copy_file(std::string(PASKEN_TEST_DATA) + "/../../samples/Satinfo.txt",
                       folder + "/Satinfo.txt");
       },
       "Error  67  71", "prlimit --fsize=1000 "},
  };
  for (const TerminalFaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The wrapper is joined straight to the program's path, so a wrapper that isn't empty must end
    // with a blank.
    test::TerminalRun run(c.wrapper + PASKEN_EXECUTABLE, 100, c.prepare);
    test::TmuxSession& terminal = run.terminal();
    const std::pair<const char*, const char*> dialogue[] = {{"無視する最大仰角の値は", "10"},
                                                            {"プリンタに出力しますか", "N"},
                                                            {"ファイルに出力しますか", "Y"}};
    for (const auto& [question, answer] : dialogue) {
      // Each answer waits for its question; a missing question ends the test with the screen as
      // the message.
      ASSERT_TRUE(terminal.waitForText(question)) << terminal.screenText();
      terminal.type(answer);
      terminal.press({"Enter"});
    }
    ASSERT_TRUE(terminal.waitForText("任意のキーを押してください")) << terminal.screenText();
    // This search does not wait: the error line must be on the screen by the time the pause's
    // prompt is.
    EXPECT_NE(terminal.screenText().find(c.errorLine), std::string::npos) << terminal.screenText();
    terminal.press({"Enter"});
    ASSERT_TRUE(run.waitForEnd()) << terminal.screenText();
    EXPECT_EQ(run.exitStatus(), 1);
    EXPECT_TRUE(run.settingsRestored());
    // A failed run, too, must leave no work file behind.
    EXPECT_FALSE(fs::exists(run.workFolder() + "/work.dat"));
  }
}

}  // namespace
}  // namespace pasken
