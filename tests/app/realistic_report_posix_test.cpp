// Whole runs of pasken in this process on realistic pass reports (real orbital elements over
// Tokyo). The
// expected timetable is made from the independent list of each report's passes: kept by
// elevation, merged by AOS, cut into rows and pages by the rules of the timetable.
#include "tests/support/realistic_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

#include "tests/support/folder_test.h"
#include "tests/support/posix/in_process_run.h"
#include "tests/support/timetable_expectation.h"
#include "tests/support/transcript.h"

namespace pasken {
namespace {

using namespace test;
namespace fs = std::filesystem;

class RealisticReport : public FolderTest, public ::testing::WithParamInterface<RealisticCase> {};

TEST_P(RealisticReport, BecomesTheTimetableOfItsKeptPasses) {
  const RealisticCase c = GetParam();
  const std::string report = fileBytes(data + "/" + c.report);
  give("Satinfo.txt", report);
  const std::string threshold = std::to_string(c.threshold);
  const InProcessRun result = runInProcess(folder.path(), threshold + "\nN\nY\n");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.transcript,
            openingTranscript(threshold, "N", "Y") + orderingTranscript + completionTranscript);
  EXPECT_EQ(result.waits, std::vector<unsigned>{3000});

  const std::vector<std::string> rows = expectedRows(c.list, report, c.threshold);
  ASSERT_GT(rows.size(), 29u) << "more than one page";
  ASSERT_LE(rows.size(), 1024u);
  const std::string timetable = bytes("Pasken.txt");
  EXPECT_EQ(timetable, expectedTimetableFile(reportLines(report)[0], rows));
  EXPECT_EQ(std::count(timetable.begin(), timetable.end(), '\f'), long((rows.size() - 1) / 29));
  EXPECT_EQ(bytes("Satinfo.txt"), "");
  EXPECT_FALSE(exists("work.dat"));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RealisticReport, ::testing::ValuesIn(realisticCases),
                         [](const ::testing::TestParamInfo<RealisticCase>& info) {
                           return realisticCaseName(info.param);
                         });

class BigReport : public FolderTest, public ::testing::WithParamInterface<int> {};

// At 0 degrees the big report keeps 1,199 passes and at 4 degrees 1,036: the 1026th kept pass
// finds no slot in the key table.
TEST_P(BigReport, StopsAtThe1026thKeptPass) {
  const std::string report = fileBytes(data + "/satinfo-big.txt");
  give("Satinfo.txt", report);
  const std::string threshold = std::to_string(GetParam());
  const InProcessRun result = runInProcess(folder.path(), threshold + "\nN\nY\n\n");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.transcript, openingTranscript(threshold, "N", "Y") + errorLineTranscript(9, 77));
  EXPECT_FALSE(exists("Pasken.txt"));
  EXPECT_EQ(bytes("Satinfo.txt"), report);
  EXPECT_FALSE(exists("work.dat"));
}

INSTANTIATE_TEST_SUITE_P(Thresholds, BigReport, ::testing::Values(0, 4),
                         ::testing::PrintToStringParamName());

// Without a printer the first printed line fails; the file is still written, and the report
// is kept for a run that can print it.
using RealisticPrint = FolderTest;

TEST_F(RealisticPrint, FailsWithoutAPrinterAndStillWritesTheFile) {
  const std::string report = fileBytes(data + "/satinfo-2digit.txt");
  give("Satinfo.txt", report);
  const InProcessRun result = runInProcess(folder.path(), "10\nY\nY\n\n");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.transcript, openingTranscript("10", "Y", "Y") + orderingTranscript +
                                   errorLineTranscript(53, 191) + completionTranscript);
  EXPECT_EQ(result.waits, std::vector<unsigned>{3000});
  EXPECT_EQ(bytes("Pasken.txt"),
            expectedTimetableFile(reportLines(report)[0],
                                  expectedRows("passes-10sats-2days.tsv", report, 10)));
  EXPECT_EQ(bytes("Satinfo.txt"), report);
  EXPECT_FALSE(exists("work.dat"));
}

}  // namespace
}  // namespace pasken
