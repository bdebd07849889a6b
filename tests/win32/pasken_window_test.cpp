// Closing pasken.exe's window while it asks a question.
#include "tests/support/win32/pasken_window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/generated_report.h"
#include "tests/support/shift_jis.h"
#include "tests/support/temporary_folder.h"

namespace pasken {
namespace {

using namespace testing;
namespace fs = std::filesystem;

class PaskenWindowTest : public ::testing::Test {
 protected:
  std::string path(const char* name) const { return folder.path() + "\\" + name; }
  TemporaryFolder folder;
  const std::string report = generatedReport("GENERATED PASS REPORT", interleavedSections(30, 3));
};

TEST_F(PaskenWindowTest, ClosingTheWindowAtAQuestionEndsTheProgram) {
  writeFileBytes(path("Satinfo.txt"), report);
  PaskenWindow pasken(folder.path());
  ASSERT_TRUE(pasken.waitForText(sjis("無視する最大仰角の値は ? ")));
  pasken.close();
  EXPECT_EQ(pasken.exitStatus(), 2u);
  EXPECT_EQ(fileBytes(path("Satinfo.txt")), report) << "untouched";
  EXPECT_FALSE(fs::exists(path("work.dat")));
  EXPECT_FALSE(fs::exists(path("Pasken.txt")));
}

}  // namespace
}  // namespace pasken
