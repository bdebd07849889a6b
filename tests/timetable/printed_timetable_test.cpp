#include "timetable/printed_timetable.h"

#include <gtest/gtest.h>

#include "channels/errors/runtime_error.h"
#include "tests/support/generated_report.h"
#include "tests/support/recording_printer_device.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/timetable_expectation.h"
#include "tests/timetable/recorded_steps.h"
#include "timetable/pass_ordering.h"
#include "timetable/pass_report_reader.h"

namespace pasken {
namespace {

using namespace test;

// The printing phase after a reading and an ordering of a generated report, as the run has them.
class PrintedTimetable : public ::testing::Test {
 protected:
  void readAndOrder(const std::string& report) {
    writeFileBytes("Satinfo.txt", report);
    files.openFile("Satinfo.txt", FileMode::input, shareReadWrite, channel::passReport);
    files.openFile("work.dat", FileMode::output, shareRead, channel::workFile);
    readPassReport(files, state, recordStep);
    files.closeChannels({channel::passReport, channel::workFile});
    orderPassKeys(state.keyTable, state.orderedKeys, recordStep);
  }

  // Prints, ends the last job as the end of the program does, and gives the sheets' lines.
  std::vector<std::string> printedSheets() {
    printTimetable(printer, files, state, recordStep);
    printer.finishPrintJob();
    return sheetsAsLines(device.operations());
  }

  int documents() const {
    return int(std::count(device.operations().begin(), device.operations().end(),
                          "document timetable_tests"));
  }

  TemporaryFolder folder;
  FileChannels files;
  RunState state;
  // Room for 90 columns and 70 lines: only the channel's own line width of 80 breaks lines,
  // and a page of 65 lines takes one sheet.
  RecordingPrinterDevice device{sheetWithPrintableArea(90 * 144, 70 * 240, 240, 210)};
  PrinterChannel printer{device};
};

// The paper's lines: one empty line where the file has two, every page a sheet of its own.
std::vector<std::string> expectedSheets(const std::string& firstLine,
                                        const std::vector<std::string>& rows) {
  std::vector<std::string> lines;
  for (std::size_t n = 0; n < rows.size(); ++n) {
    if (n % 29 == 0) {
      // An empty line draws nothing: a sheet's lines end with its last row.
      const int page = int(n / 29) + 1;
      lines.insert(lines.end(), {"=== sheet", "", "", expectedPageLine(page, firstLine), "",
                                 expectedHeadingLine1(), expectedHeadingLine2(), ""});
    } else {
      lines.push_back("");
    }
    lines.push_back(rows[n]);
  }
  return lines;
}

TEST_F(PrintedTimetable, PrintsEveryPageAsAJobOfItsOwn) {
  for (int passes : {1, 29, 30, 59}) {
    SCOPED_TRACE(passes);
    device.clear();
    state = RunState();
    const auto sections = interleavedSections(passes, 3);
    readAndOrder(generatedReport("PRINTED REPORT", sections));
    PrinterChannel freshPrinter(device);
    printTimetable(freshPrinter, files, state, recordStep);
    freshPrinter.finishPrintJob();
    EXPECT_EQ(sheetsAsLines(device.operations()),
              expectedSheets("PRINTED REPORT", expectedRows(sections, 0)));
    EXPECT_EQ(documents(), (passes + 28) / 29);
    EXPECT_EQ(state.pageNumber, (passes + 28) / 29 + 1);
  }
}

TEST_F(PrintedTimetable, BreaksAFirstPageLineLongerThanTheLineWidth) {
  const std::string title(78, 'T');  // with " - 1 -", 84 bytes
  const auto sections = interleavedSections(2, 1);
  readAndOrder(generatedReport(title, sections));
  std::vector<std::string> expected = expectedSheets(title, expectedRows(sections, 0));
  expected[3] = (title + " - 1 -").substr(0, 80);
  expected.insert(expected.begin() + 4, (title + " - 1 -").substr(80));
  EXPECT_EQ(printedSheets(), expected);
}

TEST_F(PrintedTimetable, OpensNoJobWithoutARow) {
  readAndOrder("\r\n");
  EXPECT_TRUE(printedSheets().empty());
  EXPECT_TRUE(device.operations().empty());
}

TEST_F(PrintedTimetable, FailsAtTheFirstPrintStatementWithoutADefaultPrinter) {
  readAndOrder(generatedReport("PRINTED REPORT", interleavedSections(3, 1)));
  device.setHasDefaultPrinter(false);
  try {
    running.run([&] { printTimetable(printer, files, state, recordStep); });
    FAIL() << "printed without a printer";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), 53);
    EXPECT_EQ(error.step(), 191);
  }
  EXPECT_TRUE(device.operations().empty());
}

}  // namespace
}  // namespace pasken
