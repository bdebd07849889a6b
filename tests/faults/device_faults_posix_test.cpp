// Whole runs of pasken on a disk whose device fails: a read fault is error 54 and a write fault
// error 67, at the step that read or wrote, as Windows reports them. A read fault in the pass
// report is not the report's end: the run fails and keeps the report.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/faults/faulty_disk.h"
#include "tests/support/posix/in_process_run.h"
#include "tests/support/report_lines.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/transcript.h"

namespace pasken {
namespace {

using namespace test;
namespace fs = std::filesystem;

class DeviceFault : public ::testing::Test {
 protected:
  static fs::path madeFolder(const fs::path& folder) {
    fs::create_directory(folder);
    return folder;
  }

  TemporaryFolder folder;
  const fs::path diskFolder = madeFolder(fs::path(folder.path()) / "disk");
  FaultyDisk disk{diskFolder};
  const std::string report = joinedWithCrLf(exampleReportLines());
};

#define SKIP_WITHOUT_FAULTY_DISK() \
  if (!disk.mounted()) GTEST_SKIP() << disk.whyNotMounted()

TEST_F(DeviceFault, AReadFaultInThePassReportIsError54AndKeepsTheReport) {
  SKIP_WITHOUT_FAULTY_DISK();
  disk.give("Satinfo.txt", report, /*readFaultAt=*/report.size() - 10);
  const InProcessRun result = runInProcess(diskFolder, "10\nN\nY\n\n");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.transcript, openingTranscript("10", "N", "Y") + errorLineTranscript(54, 29));
  EXPECT_EQ(disk.bytes("Satinfo.txt"), report);
  EXPECT_FALSE(disk.holds("work.dat"));
  EXPECT_FALSE(disk.holds("Pasken.txt"));
}

// The timetable is written under a name of its own beside Pasken.txt (the run is this
// process's): its fault leaves the earlier Pasken.txt as it was, and the new file goes.
TEST_F(DeviceFault, AWriteFaultInTheTimetableFileIsError67AndKeepsTheReportAndTheTimetable) {
  SKIP_WITHOUT_FAULTY_DISK();
  disk.give("Satinfo.txt", report);
  disk.give("Pasken.txt", "an earlier timetable\r\n");
  const std::string newFile = "Pasken.txt." + std::to_string(::getpid()) + ".0.tmp";
  disk.failWritesFrom(newFile, 0);
  const InProcessRun result = runInProcess(diskFolder, "10\nN\nY\n\n");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.transcript,
            openingTranscript("10", "N", "Y") + orderingTranscript + errorLineTranscript(67, 267));
  EXPECT_EQ(disk.bytes("Satinfo.txt"), report);
  EXPECT_EQ(disk.bytes("Pasken.txt"), "an earlier timetable\r\n");
  EXPECT_FALSE(disk.holds(newFile));
  EXPECT_FALSE(disk.holds("work.dat"));
}

}  // namespace
}  // namespace pasken
