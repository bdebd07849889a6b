// Whole runs of pasken against files that fail it for real: a timetable file it may not write,
// a folder or a name where the work file cannot be made, a pass report that cannot be read, a
// report line too long to read. Each run must show the error's number and step with the
// handler's pause, end with status 1, and leave the pass report as it was and no work file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/folder_test.h"
#include "tests/support/posix/in_process_run.h"
#include "tests/support/posix/pasken_process.h"
#include "tests/support/posix/pasken_run.h"
#include "tests/support/posix/unprivileged_run.h"
#include "tests/support/report_lines.h"
#include "tests/support/transcript.h"

namespace pasken {
namespace {

using namespace test;
namespace fs = std::filesystem;

const std::string answers = "10\nN\nY\n\n";  // the last line is the key for the pause

class FileFault : public FolderTest {
 protected:
  // Runs as a user that permissions hold for, in a folder open to that user.
  std::optional<RunResult> runUnprivileged() {
    openToEveryone(folder.path());
    return runPaskenUnprivileged(folder.path(), answers);
  }

  // A run that failed: the pass report as it was and no work file left behind.
  void expectFailedRun(const RunResult& result, const std::string& transcript) {
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.transcript, transcript);
    EXPECT_EQ(bytes("Satinfo.txt"), report);
    EXPECT_FALSE(fs::is_regular_file(path("work.dat")));
  }

  const std::string report = joinedWithCrLf(exampleReportLines());
};

TEST_F(FileFault, ReadOnlyTimetableFileIsReportedAndKept) {
  give("Satinfo.txt", report);
  ::chmod(path("Satinfo.txt").c_str(), 0666);  // a report that the run may hold
  give("Pasken.txt", "an older timetable\r\n");
  ::chmod(path("Pasken.txt").c_str(), 0444);
  const std::optional<RunResult> result = runUnprivileged();
  if (!result) GTEST_SKIP() << cannotRunUnprivilegedMessage;
  expectFailedRun(*result, openingTranscript("10", "N", "Y") + orderingTranscript +
                               errorLineTranscript(75, 214));
  EXPECT_EQ(bytes("Pasken.txt"), "an older timetable\r\n");
}

// The work file is opened at step 24, before anything is read: neither a folder that takes no
// new file nor a folder of that name may let the run go further.
TEST_F(FileFault, WorkFileThatCannotBeMadeStopsTheRunAtStep24) {
  give("Satinfo.txt", report);
  {
    SCOPED_TRACE("a folder named work.dat");
    fs::create_directory(path("work.dat"));
    give("work.dat/kept", "kept");
    const RunResult result = runPasken(folder.path(), answers);
    expectFailedRun(result, openingTranscript("10", "N", "Y") + errorLineTranscript(75, 24));
    EXPECT_EQ(bytes("work.dat/kept"), "kept");
    EXPECT_FALSE(exists("Pasken.txt"));
    fs::remove_all(path("work.dat"));
  }
  {
    SCOPED_TRACE("a folder that takes no new file");
    ::chmod(path("Satinfo.txt").c_str(), 0666);  // a report that the run may hold
    ::chmod(folder.path().c_str(), 0555);
    const std::optional<RunResult> result = runPaskenUnprivileged(folder.path(), answers);
    ::chmod(folder.path().c_str(), 0700);
    if (!result) GTEST_SKIP() << cannotRunUnprivilegedMessage;
    expectFailedRun(*result, openingTranscript("10", "N", "Y") + errorLineTranscript(75, 24));
    EXPECT_FALSE(exists("work.dat"));
    EXPECT_FALSE(exists("Pasken.txt"));
  }
}

// A pass report that is there but cannot be read is not a missing one (63): the run reports the
// error at step 22 and leaves it alone.
TEST_F(FileFault, PassReportThatCannotBeOpenedStopsTheRunAtStep22) {
  {
    SCOPED_TRACE("a folder named Satinfo.txt");
    fs::create_directory(path("Satinfo.txt"));
    const RunResult result = runPasken(folder.path(), answers);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.transcript, openingTranscript("10", "N", "Y") + errorLineTranscript(75, 22));
    EXPECT_TRUE(fs::is_directory(path("Satinfo.txt")));
    fs::remove(path("Satinfo.txt"));
  }
  {
    SCOPED_TRACE("a pass report without read permission");
    give("Satinfo.txt", report);
    ::chmod(path("Satinfo.txt").c_str(), 0222);
    const std::optional<RunResult> result = runUnprivileged();
    ::chmod(path("Satinfo.txt").c_str(), 0600);
    if (!result) GTEST_SKIP() << cannotRunUnprivilegedMessage;
    expectFailedRun(*result, openingTranscript("10", "N", "Y") + errorLineTranscript(75, 22));
  }
  EXPECT_FALSE(exists("work.dat"));
  EXPECT_FALSE(exists("Pasken.txt"));
}

// Read-only is a file without any write permission bit, for every user: root too (as CI runs
// the tests) neither overwrites such a Pasken.txt (75 at 214) nor holds such a report, which it
// could not empty (75 at 22, before anything is read). The run has failed, and the file is
// kept.
TEST_F(FileFault, ReadOnlyFilesAreKeptForEveryUser) {
  {
    SCOPED_TRACE("a read-only Pasken.txt");
    give("Satinfo.txt", report);
    give("Pasken.txt", "an older timetable\r\n");
    ::chmod(path("Pasken.txt").c_str(), 0444);
    expectFailedRun(
        runInProcess(folder.path(), answers),
        openingTranscript("10", "N", "Y") + orderingTranscript + errorLineTranscript(75, 214));
    EXPECT_EQ(bytes("Pasken.txt"), "an older timetable\r\n");
  }
  {
    SCOPED_TRACE("a read-only Satinfo.txt");
    ::chmod(path("Pasken.txt").c_str(), 0644);
    fs::remove(path("Pasken.txt"));
    ::chmod(path("Satinfo.txt").c_str(), 0444);
    expectFailedRun(runInProcess(folder.path(), answers),
                    openingTranscript("10", "N", "Y") + errorLineTranscript(75, 22));
    EXPECT_FALSE(exists("Pasken.txt"));
  }
}

// A pipe (or anything else that is no regular file) under one of the program's file names stops
// the run at the step that opens that name, at once: opening it never waits for a writer or a
// reader. A run that waited would be killed after a while, and the test fail.
TEST_F(FileFault, NamesThatAreNoFileStopTheRunAtOnce) {
  const struct {
    const char* name;
    int step;
    bool ordered;
  } cases[] = {{"Satinfo.txt", 22, false}, {"work.dat", 24, false}, {"Pasken.txt", 214, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.name) != "Satinfo.txt") give("Satinfo.txt", report);
    ASSERT_EQ(::mkfifo(path(c.name).c_str(), 0644), 0);
    PaskenProcess pasken(folder.path(), "pipe", {});
    ASSERT_TRUE(pasken.started());
    pasken.type(answers);
    pasken.endInput();
    ASSERT_TRUE(pasken.endsOnItsOwn()) << pasken.transcript();
    EXPECT_EQ(pasken.end().exitStatus, 1);
    EXPECT_EQ(pasken.transcript(), openingTranscript("10", "N", "Y") +
                                       (c.ordered ? orderingTranscript : "") +
                                       errorLineTranscript(75, c.step));
    EXPECT_TRUE(fs::is_fifo(path(c.name)));
    EXPECT_FALSE(fs::is_regular_file(path("work.dat")));
    if (std::string(c.name) != "Satinfo.txt") {
      EXPECT_EQ(bytes("Satinfo.txt"), report);
    }
    fs::remove(path(c.name));
  }
}

// Lines of the example report (numbered from 1) and the steps that read them: the first line,
// a line of the section heading's group, one it skips, and lines of the pass.
struct LongLine {
  std::size_t line;
  int step;
};

TEST_F(FileFault, LineOver32767BytesStopsTheRunAtTheStepThatReadsIt) {
  const LongLine cases[] = {{1, 29}, {4, 33}, {7, 39}, {10, 32}, {12, 34}};
  for (const LongLine& longLine : cases) {
    SCOPED_TRACE("line " + std::to_string(longLine.line));
    std::vector<std::string> lines = exampleReportLines();
    lines[longLine.line - 1] = std::string(32768, 'x');
    const std::string tooLong = joinedWithCrLf(lines);
    give("Satinfo.txt", tooLong);
    const RunResult result = runPasken(folder.path(), answers);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.transcript,
              openingTranscript("10", "N", "Y") + errorLineTranscript(15, longLine.step));
    EXPECT_EQ(bytes("Satinfo.txt"), tooLong);
    EXPECT_FALSE(exists("work.dat"));
    EXPECT_FALSE(exists("Pasken.txt"));
  }
}

TEST_F(FileFault, LineOfExactly32767BytesIsRead) {
  std::vector<std::string> lines = exampleReportLines();
  lines[6] = std::string(32767, 'x');
  give("Satinfo.txt", joinedWithCrLf(lines));
  const InProcessRun result = runInProcess(folder.path(), answers);
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.transcript,
            openingTranscript("10", "N", "Y") + orderingTranscript + completionTranscript);
  EXPECT_EQ(result.waits, std::vector<unsigned>{3000});
  EXPECT_EQ(bytes("Satinfo.txt"), "");
  EXPECT_NE(bytes("Pasken.txt").find("SAT-7"), std::string::npos);
}

}  // namespace
}  // namespace pasken
