// Whole runs of pasken that signals reach: a reader of its output that has gone (SIGPIPE), a
// file-size limit (SIGXFSZ), and the signals that ask it to end (SIGINT, SIGTERM, SIGHUP,
// SIGQUIT) in pipe mode. No run is killed by one: each ends as the program's own rules say,
// with its files closed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/faults/faulty_disk.h"
#include "tests/support/folder_test.h"
#include "tests/support/generated_report.h"
#include "tests/support/posix/pasken_process.h"
#include "tests/support/report_lines.h"
#include "tests/support/timetable_expectation.h"
#include "tests/support/transcript.h"

namespace pasken {
namespace {

using namespace test;
namespace fs = std::filesystem;

using Signalled = FolderTest;

// Standard output and error read by nobody: the transcript and the beep are dropped, and the
// run goes on to its end (neither output is chosen, so it keeps the report and ends with 1).
TEST_F(Signalled, OutputThatNobodyReadsIsDroppedAndTheRunGoesOn) {
  const std::string report = joinedWithCrLf(exampleReportLines());
  give("Satinfo.txt", report);
  PaskenProcess pasken(folder.path(), "nowhere",
                       {.printer = Printer::none, .wrapper = {}, .outputToNowhere = true});
  ASSERT_TRUE(pasken.started());
  pasken.type("10\nN\nN\n");
  pasken.endInput();
  ASSERT_TRUE(pasken.endsOnItsOwn());
  EXPECT_EQ(pasken.end().signal, 0);
  EXPECT_EQ(pasken.end().exitStatus, 1);
  EXPECT_EQ(bytes("Satinfo.txt"), report);
  EXPECT_FALSE(exists("work.dat"));
}

// A file-size limit refuses the final 0x1A of the timetable as a full disk would: error 67 at the
// step that puts the timetable in place, before the completion line. The earlier Pasken.txt
// stays as it was, with no new file beside it, and the report is kept, since the timetable did
// not become complete. The limit holds for the whole run, and for the file of its transcript
// too: one pass with a long first line of the report gives a timetable longer than the work
// file and the transcript.
TEST_F(Signalled, AFileSizeLimitRefusesWritesAsAFullDisk) {
  const std::string title = "SIZE LIMIT " + std::string(4000, '-');
  const auto sections = interleavedSections(1, 1);
  const std::string report = generatedReport(title, sections);
  const std::string timetable = expectedTimetableFile(title, expectedRows(sections, 0));
  const std::string earlier = "an earlier timetable\r\n\x1A";
  const std::string transcript =
      openingTranscript("0", "N", "Y") + orderingTranscript + errorLineTranscript(67, 223);
  constexpr std::size_t workFileSize = 216 + 2 + 1;
  ASSERT_LT(std::max(workFileSize, transcript.size()), timetable.size() - 1);
  give("Satinfo.txt", report);
  give("Pasken.txt", earlier);
  PaskenProcess pasken(folder.path(), "limited", {});
  ASSERT_TRUE(pasken.started());
  // From the questions on, the program may write no file beyond the timetable without its mark.
  const rlimit limit{timetable.size() - 1, timetable.size() - 1};
  ASSERT_EQ(::prlimit(pasken.pid(), RLIMIT_FSIZE, &limit, nullptr), 0);
  pasken.type("0\nN\nY\n\n");  // the last line is the key for the pause
  pasken.endInput();
  ASSERT_TRUE(pasken.endsOnItsOwn());
  EXPECT_EQ(pasken.end().signal, 0);
  EXPECT_EQ(pasken.end().exitStatus, 1);
  EXPECT_EQ(pasken.transcript(), transcript);
  EXPECT_EQ(bytes("Pasken.txt"), earlier);
  EXPECT_EQ(bytes("Satinfo.txt"), report);
  EXPECT_FALSE(exists("work.dat"));
  EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"Pasken.txt", "Satinfo.txt"}));
}

// The disk of the run pauses once the new timetable file is made, and an ending signal comes
// meanwhile: the run ends at its next statement boundary, long before the timetable is
// complete. The earlier Pasken.txt stays as it was and the new file is removed.
TEST_F(Signalled, AnEndingSignalWhileTheTimetableIsWrittenKeepsTheEarlierOne) {
  const fs::path diskFolder = fs::path(folder.path()) / "disk";
  fs::create_directory(diskFolder);
  FaultyDisk disk(diskFolder);
  if (!disk.mounted()) GTEST_SKIP() << disk.whyNotMounted();
  const std::string report = generatedReport("ENDED WHILE WRITTEN", interleavedSections(60, 3));
  const std::string earlier = "an earlier timetable\r\n\x1A";
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
    disk.give("Satinfo.txt", report);
    disk.give("Pasken.txt", earlier);
    PaskenProcess pasken(diskFolder, "ended", {});
    ASSERT_TRUE(pasken.started());
    const std::string newFile = "Pasken.txt." + std::to_string(pasken.pid()) + ".0.tmp";
    disk.pauseAfterCreating(newFile);
    pasken.type("0\nN\nY\n");
    ASSERT_TRUE(disk.waitUntilPaused()) << pasken.transcript();
    pasken.signal(signal);
    disk.resume();
    pasken.endInput();  // no key comes for an interruption
    ASSERT_TRUE(pasken.endsOnItsOwn());
    EXPECT_EQ(pasken.end().signal, 0);
    EXPECT_EQ(pasken.end().exitStatus, 2);
    EXPECT_EQ(pasken.transcript().find(completionTranscript), std::string::npos);
    EXPECT_EQ(disk.bytes("Pasken.txt"), earlier);
    EXPECT_FALSE(disk.holds(newFile));
    EXPECT_EQ(disk.bytes("Satinfo.txt"), report);
  }
}

struct EndingSignal {
  int number;
  const char* name;
  bool interrupts;  // the interrupt key typed; else the window closed
};

class EndingSignals : public Signalled, public ::testing::WithParamInterface<EndingSignal> {};

// At the handler's pause, with the work file open: SIGINT is the interrupt key (the pause takes
// it, and the next statement shows the interruption), the others close the window at once.
// Either way the run ends with status 2, the work file closed with its 0x1A, the report kept.
TEST_P(EndingSignals, EndTheRunAsTheTerminalDoes) {
  const std::string report = reportThatStopsAtTheSecondName();
  give("Satinfo.txt", report);
  PaskenProcess pasken(folder.path(), GetParam().name, {});
  ASSERT_TRUE(pasken.started());
  pasken.type("10\nN\nY\n");
  const std::string errorLine = errorLineTranscript(5, 36);
  ASSERT_TRUE(pasken.waitForTranscript(errorLine.substr(0, errorLine.size() - 1)))
      << pasken.transcript();
  pasken.signal(GetParam().number);
  // The pause's line end follows the key; a closed window leaves the line ended all the same.
  std::string transcript = openingTranscript("10", "N", "Y") + errorLine;
  if (GetParam().interrupts) {
    const std::string interruption = "\n中断しました PASKEN[89行] \n任意のキーを押してください";
    ASSERT_TRUE(pasken.waitForTranscript(interruption)) << pasken.transcript();
    transcript += interruption;
    pasken.endInput();  // no key comes for the interruption
  }
  if (transcript.back() != '\n') transcript += '\n';
  ASSERT_TRUE(pasken.endsOnItsOwn());
  EXPECT_EQ(pasken.end().signal, 0);
  EXPECT_EQ(pasken.end().exitStatus, 2);
  EXPECT_EQ(pasken.transcript(), transcript);
  EXPECT_EQ(bytes("work.dat"), exampleRecord() + "\r\n\x1A");
  EXPECT_EQ(bytes("Satinfo.txt"), report);
  EXPECT_FALSE(exists("Pasken.txt"));
}

INSTANTIATE_TEST_SUITE_P(PipeMode, EndingSignals,
                         ::testing::Values(EndingSignal{SIGINT, "SIGINT", true},
                                           EndingSignal{SIGTERM, "SIGTERM", false},
                                           EndingSignal{SIGHUP, "SIGHUP", false},
                                           EndingSignal{SIGQUIT, "SIGQUIT", false}),
                         [](const ::testing::TestParamInfo<EndingSignal>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace pasken
