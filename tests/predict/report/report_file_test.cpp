// The report put in place whole, and a report that pasken has not read yet kept.
#include "predict/report/report_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "predict/errors/report_error.h"
#include "tests/support/temporary_folder.h"

namespace pasken::predict {
namespace {

using test::fileBytes;
using test::writeFileBytes;

// Calls writeReportFile directly and looks at the bytes it leaves and the ReportError it throws.
// The first test takes one file through four writes, each relying on the state before it: none
// there, unread, unread but forced, emptied. The second puts a folder in the way and then names a
// folder that is missing. filesIn counts entries, so a leftover shows.
int filesIn(const std::string& folder) {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

TEST(ReportFile, IsWrittenNewOverAnEmptyOneAndOnlyWithForceOverAFullOne) {
  test::TemporaryFolder folder;
  writeReportFile("Satinfo.txt", "first\r\n", false);
  EXPECT_EQ(fileBytes("Satinfo.txt"), "first\r\n");

  try {
    writeReportFile("Satinfo.txt", "second\r\n", false);
    // Reached only if nothing was thrown; otherwise a missing refusal would skip the checks in the
    // handler unnoticed.
    ADD_FAILURE();
  } catch (const ReportError& error) {
    EXPECT_EQ(error.status(), ExitStatus::cannotCreate);
    EXPECT_EQ(std::string(error.what()),
              "Satinfo.txt holds a report that Pasken has not read yet; --force replaces it");
  }
  EXPECT_EQ(fileBytes("Satinfo.txt"), "first\r\n");

  writeReportFile("Satinfo.txt", "second\r\n", true);
  EXPECT_EQ(fileBytes("Satinfo.txt"), "second\r\n");

  writeFileBytes("Satinfo.txt", "");  // as pasken leaves it
  writeReportFile("Satinfo.txt", "third\r\n", false);
  EXPECT_EQ(fileBytes("Satinfo.txt"), "third\r\n");
  EXPECT_EQ(filesIn("."), 1) << "no new file left beside it";
}

TEST(ReportFile, AFolderInTheWayOrAFolderThatIsNotThereIsRefused) {
  test::TemporaryFolder folder;
  std::filesystem::create_directory("Satinfo.txt");
  try {
    // Passes true to show that force does not get past a folder.
    writeReportFile("Satinfo.txt", "report\r\n", true);
    ADD_FAILURE();
  } catch (const ReportError& error) {
    EXPECT_EQ(error.status(), ExitStatus::cannotCreate);
  }
  try {
    writeReportFile("no/such/folder/Satinfo.txt", "report\r\n", false);
    ADD_FAILURE();
  } catch (const ReportError& error) {
    // A missing parent folder is an input/output error, unlike the occupied name above.
    EXPECT_EQ(error.status(), ExitStatus::ioError);
    EXPECT_NE(std::string(error.what()).find("No such file or directory"), std::string::npos);
  }
  // Only the folder made at the start.
  EXPECT_EQ(filesIn("."), 1);
}

}  // namespace
}  // namespace pasken::predict
