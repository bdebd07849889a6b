/*
 * Runs the reading phase on small pass reports and checks what it leaves behind: the work file's
 * bytes, the run state with its key table, or the error and the step that raised it. A test
 * usually takes the lines of one example report, changes a few, joins them with CR LF and hands
 * them to a fixture that writes the report and opens both channels. The work file is compared
 * after its channel is closed, since closing completes it. Expected records are derived from one
 * example record, so a test spells out just the part that differs.
 */
#include "timetable/pass_report_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "channels/errors/runtime_error.h"
#include "tests/support/report_lines.h"
#include "tests/support/temporary_folder.h"
#include "tests/timetable/recorded_steps.h"

namespace pasken {
namespace {

using namespace test;

// The reading phase on a report given as bytes, with the channels opened as the run opens them.
class ReaderRun {
 public:
  // The report has to be on disk before its channel is opened for input. The threshold goes into
  // the state because the reader takes it from there.
  ReaderRun(const std::string& report, double threshold) {
    writeFileBytes("Satinfo.txt", report);
    state.elevationThreshold = threshold;
    files.openFile("Satinfo.txt", FileMode::input, shareReadWrite, channel::passReport);
    files.openFile("work.dat", FileMode::output, shareRead, channel::workFile);
  }

  // Reads, and returns the work file as closing leaves it.
  std::string read() {
    readPassReport(files, state, recordStep);
    return closedWorkFile();
  }

  // Also used after a failed read, to see what had been written by then. A work file without
  // records is the single byte 0x1A.
  std::string closedWorkFile() {
    files.closeChannels({});
    return fileBytes("work.dat");
  }

  // Reads until the reader fails, and returns the error.
  RuntimeError failure() {
    try {
      running.run([&] { readPassReport(files, state, recordStep); });
    } catch (const RuntimeError& error) {
      return error;
    }
    // ADD_FAILURE records the failure but does not leave the function, so a value must still be
    // returned. Number 0 matches none of the expected errors.
    ADD_FAILURE() << "no error";
    return RuntimeError(0, 0);
  }

  // Declared before the channels, so it is constructed before them and destroyed after them.
  TemporaryFolder folder;
  FileChannels files;
  RunState state;
};

// With its CR LF this is 218 bytes, the length of every work-file record; the first 8 bytes are
// the satellite's name.
const std::string exampleRecordLine = exampleRecord() + "\r\n";

TEST(ReadPassReport, KeepsTheExamplePassAndItsKey) {
  ReaderRun run(joinedWithCrLf(exampleReportLines()), 10);
  EXPECT_EQ(run.read(), exampleRecordLine + "\x1A");
  EXPECT_EQ(run.state.reportFirstLine, "EXAMPLE PASS REPORT");
  EXPECT_EQ(run.state.satelliteName, "SAT-7   ");
  EXPECT_EQ(run.state.keptPassCount, 1);
  // The key is date and time as one number, yymmddhhmmss, whose leading zero is lost: 020512210345
  // is year 02, May 12, 21:03:45. It is small enough for a double to hold exactly, so equality can
  // be tested.
  EXPECT_EQ(run.state.keyTable[0], 20512210345.0);
  EXPECT_EQ(run.state.keyTable[1], 0);
}

TEST(ReadPassReport, KeepsPassesThatPeakAtOrAboveTheThreshold) {
  struct Case {
    std::string_view maximumElevation;
    double threshold;
    bool kept;
  };
  // Equality keeps a pass. The blank in " 5" does not disturb its value, and "ab" counts as 0:
  // kept at threshold 0, dropped at 0.5.
  const Case cases[] = {{"41", 41, true},   {"41", 41.5, false}, {"41", 42, false}, {" 5", 5, true},
                        {" 5", 5.5, false}, {"ab", 0, true},     {"ab", 0.5, false}};
  for (const Case& c : cases) {
    std::vector<std::string> lines = exampleReportLines();
    // The replacement is as long as what it replaces, so the later columns of the line stay where
    // they are.
    lines[9].replace(32, 2, c.maximumElevation);
    ReaderRun run(joinedWithCrLf(lines), c.threshold);
    const std::string workFile = run.read();
    // A kept pass gives one record of 218 bytes and the closing 0x1A, 219 in all; a dropped one
    // leaves the 0x1A alone.
    EXPECT_EQ(workFile.size(), c.kept ? 219u : 1u) << c.maximumElevation << " " << c.threshold;
    EXPECT_EQ(run.state.keptPassCount, c.kept ? 1 : 0);
  }
}

TEST(ReadPassReport, TakesFourDigitYearsAsTwoDigitOnes) {
  std::vector<std::string> lines = exampleReportLines();
  for (int n : {8, 9, 10}) lines[n] = withCentury(lines[n]);
  ReaderRun run(joinedWithCrLf(lines), 10);
  EXPECT_EQ(run.read(), exampleRecordLine + "\x1A");
  EXPECT_EQ(run.state.keyTable[0], 20512210345.0);
}

// A pass takes up four lines, its separator included. The heading that follows is therefore the
// first line of the next group, or the second when an empty line comes before it.
TEST(ReadPassReport, FindsHeadingsInTheFirstOrSecondLineOfAGroup) {
  std::vector<std::string> lines = exampleReportLines();
  // A second satellite after the first one's pass, with and without an empty line before it.
  std::vector<std::string> second = {std::string(40, ' ') + "Table of AOS/LOS/TCA",
                                     "observer",
                                     "Sat.   :SECOND SATELLITE",
                                     "a",
                                     "b",
                                     "c"};
  std::vector<std::string> withGap = lines;
  withGap.push_back("");
  withGap.insert(withGap.end(), second.begin(), second.end());
  std::vector<std::string> withoutGap = lines;
  withoutGap.insert(withoutGap.end(), second.begin(), second.end());
  for (auto* report : {&withGap, &withoutGap}) {
    for (int n : {8, 9, 10, 11}) report->push_back(lines[n]);
    ReaderRun run(joinedWithCrLf(*report), 0);
    const std::string workFile = run.read();
    ASSERT_EQ(workFile.size(), 2 * 218u + 1);
    EXPECT_EQ(workFile.substr(0, 8), "SAT-7   ");
    EXPECT_EQ(workFile.substr(218, 8), "SECOND S");
    // From the ninth byte on, the second record must equal the example: 218 + 8 = 226 is where
    // that part starts and 218 - 8 = 210 is its length.
    EXPECT_EQ(workFile.substr(226, 210), exampleRecordLine.substr(8, 210));
  }
}

TEST(ReadPassReport, FindsAHeadingThatIsTheReportsSecondLine) {
  std::vector<std::string> lines = exampleReportLines();
  // Without this line the heading moves from the second to the first line of the group that
  // follows the title.
  lines.erase(lines.begin() + 1);  // the passes now start at line 8
  ReaderRun run(joinedWithCrLf(lines), 10);
  EXPECT_EQ(run.read(), exampleRecordLine + "\x1A");
}

TEST(ReadPassReport, PadsEveryNameToEightBytes) {
  struct Case {
    std::string nameLine;
    std::string name;
  };
  // The name starts at the ninth byte of its line. A short or empty one is filled with blanks and
  // a long one is cut after 8 bytes, which keeps the record length fixed.
  const Case cases[] = {{"Sat.   :ISS", "ISS     "},
                        {"Sat.   :", "        "},
                        {"Sat.   :M-CUBED & EXP-1 PRIME", "M-CUBED "}};
  for (const Case& c : cases) {
    std::vector<std::string> lines = exampleReportLines();
    lines[4] = c.nameLine;
    ReaderRun run(joinedWithCrLf(lines), 0);
    const std::string workFile = run.read();
    EXPECT_EQ(workFile, c.name + exampleRecordLine.substr(8) + "\x1A") << c.nameLine;
  }
}

TEST(ReadPassReport, GivesAPassBeforeTheFirstHeadingABlankName) {
  std::vector<std::string> lines = {"TITLE", exampleAosLine(), exampleTcaLine(), exampleLosLine(),
                                    ""};
  ReaderRun run(joinedWithCrLf(lines), 0);
  EXPECT_EQ(run.read(), "        " + exampleRecordLine.substr(8) + "\x1A");
  EXPECT_EQ(run.state.keyTable[0], 20512210345.0);
}

// A line feed alone ends no line, so the whole report becomes the first line, line feeds included.
// Nothing is left to read after it, and that is no error: the work file is just empty.
TEST(ReadPassReport, TakesAReportWithLfLineEndsAsOneLine) {
  std::string report;
  for (const std::string& line : exampleReportLines()) report += line + "\n";
  ReaderRun run(report, 0);
  EXPECT_EQ(run.read(), "\x1A");
  EXPECT_EQ(run.state.reportFirstLine, report);
  EXPECT_EQ(run.state.keptPassCount, 0);
}

TEST(ReadPassReport, RaisesErrorsAtTheStepThatFails) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    bool lastLineEnded;
    int number;
    int step;
  };
  std::vector<std::string> example = exampleReportLines();
  std::vector<std::string> shortName = example;
  // Seven bytes is one too few: "Sat.   :" with 8 bytes is still accepted, as an empty name.
  shortName[4] = "Sat.   ";
  std::vector<std::string> shortNameInLine3 = example;
  // Removing a line before the heading moves the name line from the group's fourth line to its
  // third, where another step reads it: 44 instead of 36.
  shortNameInLine3.erase(shortNameInLine3.begin() + 1);
  shortNameInLine3[3] = "Sat.";
  std::vector<std::string> withoutSeparator(example.begin(), example.end() - 1);
  std::vector<std::string> insideHeading(example.begin(), example.begin() + 6);
  const Case cases[] = {
      {"a pass without its separator line", withoutSeparator, true, 54, 34},
      {"the same without the last line end", withoutSeparator, false, 54, 34},
      {"a report that ends inside a heading", insideHeading, true, 54, 39},
      {"a name line of 7 bytes", shortName, true, 5, 36},
      {"a name line of 4 bytes in a heading's third line", shortNameInLine3, true, 5, 44},
  };
  for (const Case& c : cases) {
    std::string report = joinedWithCrLf(c.lines);
    // Takes off the final CR LF, so that the last line ends with the file.
    if (!c.lastLineEnded) report.resize(report.size() - 2);
    ReaderRun run(report, 0);
    const RuntimeError error = run.failure();
    EXPECT_EQ(error.number(), c.number) << c.what;
    EXPECT_EQ(error.step(), c.step) << c.what;
    // The example holds a single pass and each of these errors comes before its record is written,
    // even when just the separator line is absent.
    EXPECT_EQ(run.closedWorkFile(), "\x1A") << c.what;
  }
}

// The work file's line 1026 is written before its key finds no slot.
TEST(ReadPassReport, RaisesNineForThe1026thKeptPass) {
  const std::vector<std::string> example = exampleReportLines();
  std::vector<std::string> lines(example.begin(), example.begin() + 8);
  // The 8 lines up to the first pass stand once; the four lines of the pass are repeated 1026
  // times.
  for (int pass = 0; pass < 1026; ++pass)
    lines.insert(lines.end(), example.begin() + 8, example.end());
  ReaderRun run(joinedWithCrLf(lines), 0);
  const RuntimeError error = run.failure();
  EXPECT_EQ(error.number(), 9);
  EXPECT_EQ(error.step(), 77);
  // The count stays at 1025, the passes whose keys were stored in slots 0 to 1024, while the file
  // already holds 1026 records.
  EXPECT_EQ(run.state.keptPassCount, 1025);
  EXPECT_EQ(run.state.keyTable[1024], 20512210345.0);
  EXPECT_EQ(run.closedWorkFile().size(), 1026 * 218u + 1);
}

}  // namespace
}  // namespace pasken
