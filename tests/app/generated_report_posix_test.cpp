// Whole runs of pasken in this process on reports made up for the test: page breaks at 29 rows,
// the capacity of 1024 passes, passes that begin at the same second, and the report's layout
// variants.
#include "tests/support/generated_report.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/folder_test.h"
#include "tests/support/posix/in_process_run.h"
#include "tests/support/timetable_expectation.h"
#include "tests/support/transcript.h"

namespace pasken {
namespace {

using namespace test;
namespace fs = std::filesystem;

const std::string title = "GENERATED PASS REPORT";

class GeneratedRun : public FolderTest {
 protected:
  InProcessRun runOn(const std::string& report, const std::string& answers) {
    give("Satinfo.txt", report);
    return runInProcess(folder.path(), answers);
  }
};

class PassCount : public GeneratedRun, public ::testing::WithParamInterface<int> {};

// 29 rows fill page 1; 30 begin page 2; 58 fill page 2; 1024 fill 36 pages, the last with 9
// rows, and end without the completion line and its wait; a 1025th pass is never shown.
TEST_P(PassCount, GivesPagesOf29Rows) {
  const int passes = GetParam();
  const auto sections = interleavedSections(passes, 3);
  const InProcessRun result = runOn(generatedReport(title, sections), "0\nN\nY\n");
  EXPECT_EQ(result.exitStatus, 0);
  const std::vector<std::string> rows = expectedRows(sections, 0);
  ASSERT_EQ(rows.size(), std::size_t(std::min(passes, 1024)));
  const std::string timetable = bytes("Pasken.txt");
  EXPECT_EQ(timetable, expectedTimetableFile(title, rows));
  if (passes >= 30) {
    // The page mark of page 2, spelled out byte by byte.
    const std::string pageTwoMark =
        "\f\r\n\r\n\r\n\r\n" + std::string(73, ' ') + "- 2 -\r\n\r\n\r\n";
    EXPECT_NE(timetable.find(pageTwoMark + expectedHeadingLine1()), std::string::npos);
  }
  const auto pages = std::count(timetable.begin(), timetable.end(), '\f') + 1;
  EXPECT_EQ(pages, (rows.size() + 28) / 29);
  const bool complete = passes < 1024;
  EXPECT_EQ(result.transcript, openingTranscript("0", "N", "Y") + orderingTranscript +
                                   (complete ? completionTranscript : ""));
  EXPECT_EQ(result.standardError, complete ? "\a" : "");
  EXPECT_EQ(result.waits, complete ? std::vector<unsigned>{3000} : std::vector<unsigned>{});
  EXPECT_EQ(bytes("Satinfo.txt"), "");
  EXPECT_FALSE(exists("work.dat"));
}

INSTANTIATE_TEST_SUITE_P(Timetables, PassCount, ::testing::Values(1, 29, 30, 58, 1024, 1025),
                         ::testing::PrintToStringParamName());

TEST_F(GeneratedRun, StopsAtThe1026thKeptPass) {
  const std::string report = generatedReport(title, interleavedSections(1026, 3));
  const InProcessRun result = runOn(report, "0\nN\nY\n\n");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.transcript, openingTranscript("0", "N", "Y") + errorLineTranscript(9, 77));
  EXPECT_FALSE(exists("Pasken.txt"));
  EXPECT_EQ(bytes("Satinfo.txt"), report);
  EXPECT_FALSE(exists("work.dat"));
}

// Only the kept passes count against the capacity.
TEST_F(GeneratedRun, CountsOnlyTheKeptPasses) {
  auto sections = interleavedSections(1100, 4);
  for (auto& section : sections)
    for (std::size_t n = 0; n < section.passes.size(); n += 5)
      section.passes[n].maximumElevation = 3;
  ASSERT_EQ(runOn(generatedReport(title, sections), "5\nN\nY\n").exitStatus, 0);
  const std::vector<std::string> rows = expectedRows(sections, 5);
  ASSERT_LT(rows.size(), 1024u);
  EXPECT_EQ(bytes("Pasken.txt"), expectedTimetableFile(title, rows));
}

// Passes of different satellites that begin at the same second keep the order of the report.
TEST_F(GeneratedRun, KeepsTheReportOrderOfPassesThatBeginTogether) {
  std::vector<GeneratedSection> sections = {{"FIRST", {}}, {"SECOND", {}}, {"THIRD", {}}};
  for (int n = 0; n < 12; ++n) {
    sections[0].passes.push_back({100 * n, 30, n, 20});
    sections[1].passes.push_back({100 * n, 30, n + 1, 30});
    if (n % 2) sections[2].passes.push_back({100 * n - 50, 30, n + 2, 40});
  }
  // The third satellite also has passes at the times of the first two, listed later.
  sections[2].passes.push_back({1200, 30, 4, 50});
  sections[0].passes.push_back({1200, 30, 5, 60});
  ASSERT_EQ(runOn(generatedReport(title, sections), "10\nN\nY\n").exitStatus, 0);
  const std::string timetable = bytes("Pasken.txt");
  EXPECT_EQ(timetable, expectedTimetableFile(title, expectedRows(sections, 10)));
  // The expectation's own order, spelled out for the first moment shared by all three.
  const auto first = timetable.find(expectedRow("FIRST", {0, 30, 0, 20}));
  const auto second = timetable.find(expectedRow("SECOND", {0, 30, 1, 30}));
  EXPECT_LT(first, second);
}

TEST_F(GeneratedRun, ReadsEveryLayoutOfTheReportAlike) {
  const auto sections = interleavedSections(40, 4);
  const std::string expected = expectedTimetableFile(title, expectedRows(sections, 0));
  const ReportShape shapes[] = {{.fourDigitYears = true},
                                {.emptyLineBeforeHeadings = false},
                                {.fourDigitYears = true, .emptyLineBeforeHeadings = false}};
  for (const ReportShape& shape : shapes) {
    ASSERT_EQ(runOn(generatedReport(title, sections, shape), "0\nN\nY\n").exitStatus, 0);
    EXPECT_EQ(bytes("Pasken.txt"), expected)
        << shape.fourDigitYears << shape.emptyLineBeforeHeadings;
  }
}

}  // namespace
}  // namespace pasken
