// Whole runs of pasken.exe in its window, each answer typed once its question is on the
// screen: the timetable file must be the one that the rules of the timetable give, byte for
// byte, as on Linux.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/folder_test.h"
#include "tests/support/generated_report.h"
#include "tests/support/realistic_report.h"
#include "tests/support/shift_jis.h"
#include "tests/support/timetable_expectation.h"
#include "tests/support/win32/file_held_elsewhere.h"
#include "tests/support/win32/pasken_window.h"

namespace pasken {
namespace {

using namespace test;
namespace fs = std::filesystem;

// Runs pasken.exe on `report` in a folder of its own.
class WholeRun : public FolderTest {
 protected:
  static constexpr unsigned long unanswered = 0xFFFFFFFF;

  unsigned long runOn(const std::string& report, const Answers& answers) {
    give("Satinfo.txt", report);
    PaskenWindow pasken(folder.path());
    if (!pasken.answerQuestions(answers)) return unanswered;
    return pasken.exitStatus();
  }
};

class RealisticRun : public WholeRun, public ::testing::WithParamInterface<RealisticCase> {};

TEST_P(RealisticRun, WritesTheTimetableOfTheKeptPasses) {
  const RealisticCase c = GetParam();
  const std::string report = fileBytes(data + "/" + c.report);
  EXPECT_EQ(runOn(report, {std::to_string(c.threshold), "N", "Y"}), 0u);
  EXPECT_EQ(bytes("Pasken.txt"), expectedTimetableFile(reportLines(report)[0],
                                                       expectedRows(c.list, report, c.threshold)));
  EXPECT_EQ(bytes("Satinfo.txt"), "");
  EXPECT_FALSE(exists("work.dat"));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RealisticRun, ::testing::ValuesIn(realisticCases),
                         [](const ::testing::TestParamInfo<RealisticCase>& info) {
                           return realisticCaseName(info.param);
                         });

class GeneratedRun : public WholeRun, public ::testing::WithParamInterface<int> {};

// 30 passes make two pages; 1,024, as many as the program takes, make 36.
TEST_P(GeneratedRun, WritesPagesOf29Rows) {
  const std::string title = "GENERATED PASS REPORT";
  const auto sections = interleavedSections(GetParam(), 3);
  EXPECT_EQ(runOn(generatedReport(title, sections), {"0", "N", "Y"}), 0u);
  EXPECT_EQ(bytes("Pasken.txt"), expectedTimetableFile(title, expectedRows(sections, 0)));
  EXPECT_EQ(bytes("Satinfo.txt"), "");
  EXPECT_FALSE(exists("work.dat"));
}

INSTANTIATE_TEST_SUITE_P(Passes, GeneratedRun, ::testing::Values(30, 1024),
                         ::testing::PrintToStringParamName());

// Hexadecimal and octal elevations are the digits' non-negative values: &O62 keeps the passes
// of 50 degrees and more, &H8000 (32,768, not -32,768) keeps none.
TEST_F(WholeRun, HexadecimalAndOctalElevationsAreTheirDigitsValues) {
  const std::string title = "GENERATED PASS REPORT";
  const auto sections = interleavedSections(160, 3);  // peaks of 10 to 89 degrees, twice
  const struct {
    const char* answer;
    double value;
  } cases[] = {{"&O62", 50}, {"&H8000", 32768}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    EXPECT_EQ(runOn(generatedReport(title, sections), {c.answer, "N", "Y"}), 0u);
    EXPECT_EQ(bytes("Pasken.txt"), expectedTimetableFile(title, expectedRows(sections, c.value)));
    EXPECT_EQ(bytes("Satinfo.txt"), "");
  }
}

// The big report keeps 1,036 passes at 4 degrees: the 1026th finds no slot, and the error
// handler's pause waits for a key before the program ends, leaving the report as it was.
TEST_F(WholeRun, KeepsTheReportWhenItHasTooManyPasses) {
  const std::string report = fileBytes(data + "/satinfo-big.txt");
  give("Satinfo.txt", report);
  PaskenWindow pasken(folder.path());
  ASSERT_TRUE(pasken.answerQuestions({"4", "N", "Y"}));
  ASSERT_TRUE(pasken.waitForText("Error  9  77 "));
  ASSERT_TRUE(pasken.endThePause());
  EXPECT_EQ(pasken.exitStatus(), 1u);
  EXPECT_EQ(bytes("Satinfo.txt"), report);
  EXPECT_FALSE(exists("Pasken.txt"));
  EXPECT_FALSE(exists("work.dat"));
}

// A run holds its report from its opening to its end, open for writing with others let only
// read it: a second pasken.exe started in the folder meanwhile (here while the first waits at
// its pause after a 1026th kept pass) is refused at once (75 at step 22) and changes nothing,
// and the first ends as it would alone.
TEST_F(WholeRun, ASecondRunIsRefusedWhileTheFirstHoldsTheReport) {
  const std::string report = fileBytes(data + "/satinfo-big.txt");
  give("Satinfo.txt", report);
  PaskenWindow first(folder.path());
  ASSERT_TRUE(first.answerQuestions({"4", "N", "Y"}));
  ASSERT_TRUE(first.waitForText("Error  9  77 "));
  const std::string firstsWorkFile = bytes("work.dat");
  {
    PaskenWindow second(folder.path());
    ASSERT_TRUE(second.answerQuestions({"0", "N", "Y"}));
    ASSERT_TRUE(second.waitForText("Error  75  22 "));
    ASSERT_TRUE(second.endThePause());
    EXPECT_EQ(second.exitStatus(), 1u);
  }
  EXPECT_EQ(bytes("work.dat"), firstsWorkFile);
  EXPECT_FALSE(exists("Pasken.txt"));
  ASSERT_TRUE(first.endThePause());
  EXPECT_EQ(first.exitStatus(), 1u);
  EXPECT_EQ(bytes("Satinfo.txt"), report);
  EXPECT_FALSE(exists("Pasken.txt"));
  EXPECT_FALSE(exists("work.dat"));
}

// A run over an earlier, longer Pasken.txt replaces it whole, and leaves nothing beside it.
TEST_F(WholeRun, ReplacesAnEarlierTimetableWhole) {
  const std::string title = "GENERATED PASS REPORT";
  const auto sections = interleavedSections(30, 3);
  give("Pasken.txt", std::string(20000, 'x'));
  ASSERT_EQ(runOn(generatedReport(title, sections), {"0", "N", "Y"}), 0u);
  EXPECT_EQ(bytes("Pasken.txt"), expectedTimetableFile(title, expectedRows(sections, 0)));
  EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"Pasken.txt", "Satinfo.txt"}));
}

// A Pasken.txt that another program writes is refused when the file phase opens it (75 at 214),
// as a read-only one is: the run fails, and the earlier timetable and the report stay as they
// were, with no new file beside them.
TEST_F(WholeRun, KeepsAnEarlierTimetableThatAnotherProgramWrites) {
  const std::string report = generatedReport("GENERATED PASS REPORT", interleavedSections(30, 3));
  give("Satinfo.txt", report);
  give("Pasken.txt", "an earlier timetable\r\n\x1A");
  FileHeldElsewhere writer("write", "read", path("Pasken.txt"));
  ASSERT_EQ(writer.openError(), 0u);
  PaskenWindow pasken(folder.path());
  ASSERT_TRUE(pasken.answerQuestions({"0", "N", "Y"}));
  ASSERT_TRUE(pasken.waitForText("Error  75  214 "));
  ASSERT_TRUE(pasken.endThePause());
  EXPECT_EQ(pasken.exitStatus(), 1u);
  EXPECT_EQ(bytes("Pasken.txt"), "an earlier timetable\r\n\x1A");
  EXPECT_EQ(bytes("Satinfo.txt"), report);
  EXPECT_FALSE(exists("work.dat"));
  EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"Pasken.txt", "Satinfo.txt"}));
}

}  // namespace
}  // namespace pasken
