// The line of every error the program raises, in whole runs in this process: the error line as
// it has always been, and under it the one line in Japanese that says what went wrong and what
// to do. Each error is raised where printing begins (step 191), by a printer that fails with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "tests/support/folder_test.h"
#include "tests/support/posix/in_process_run.h"
#include "tests/support/raised_errors.h"
#include "tests/support/recording_printer_device.h"
#include "tests/support/report_lines.h"
#include "tests/support/transcript.h"

namespace pasken {
namespace {

using namespace test;

using ErrorLines = FolderTest;

TEST_F(ErrorLines, EveryRaisedNumberKeepsItsLineAndGetsAHintUnderIt) {
  struct Case {
    int number;
    const char* errorLine;
  };
  const Case cases[] = {
      {5, "Error  5  191 "},   {6, "Error  6  191 "},   {7, "Error  7  191 "},
      {9, "Error  9  191 "},   {15, "Error  15  191 "}, {27, "Error  27  191 "},
      {28, "Error  28  191 "}, {50, "Error  50  191 "}, {51, "Error  51  191 "},
      {52, "Error  52  191 "}, {53, "Error  53  191 "}, {54, "Error  54  191 "},
      {55, "Error  55  191 "}, {57, "Error  57  191 "}, {59, "Error  59  191 "},
      {60, "Error  60  191 "}, {61, "Error  61  191 "}, {63, "Error  63  191 "},
      {64, "Error  64  191 "}, {66, "Error  66  191 "}, {67, "Error  67  191 "},
      {71, "Error  71  191 "}, {72, "Error  72  191 "}, {73, "Error  73  191 "},
      {75, "Error  75  191 "},
  };
  for (int number : raisedErrorNumbers) {
    const bool listed = std::any_of(std::begin(cases), std::end(cases),
                                    [&](const Case& c) { return c.number == number; });
    EXPECT_TRUE(listed || number == 44) << number << " is raised but not tried";
  }
  const std::string report = joinedWithCrLf(exampleReportLines());
  const std::string pause = "\n中断しました PASKEN[88行] \n任意のキーを押してください\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    give("Satinfo.txt", report);
    RecordingPrinterDevice printer;
    printer.failOn("document", 1, c.number);
    const InProcessRun run = runInProcess(folder.path(), "10\nY\nN\n\n", printer);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.transcript, openingTranscript("10", "Y", "N") + orderingTranscript + c.errorLine +
                                  "\n" + hintTranscript(c.number) + pause);
    EXPECT_EQ(bytes("Satinfo.txt"), report);
  }
}

// The program's own error: the message of the handler, the error line, then the hint.
TEST_F(ErrorLines, AnEmptyReportGetsItsMessageItsLineAndItsHint) {
  give("Satinfo.txt", "");
  const InProcessRun run = runInProcess(folder.path(), "10\nN\nY\n\n");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.transcript, openingTranscript("10", "N", "Y") +
                                "Satinfo.txt にデータがありません\nError  44  23 \n" +
                                hintTranscript(44) +
                                "\n中断しました PASKEN[88行] \n任意のキーを押してください\n");
}

}  // namespace
}  // namespace pasken
