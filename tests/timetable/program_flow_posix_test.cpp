// The program flow in this process, on a pipe console, real files in a temporary folder and a
// recording printer: the roads of the error handler that a run of the program cannot be made
// to take at a chosen moment.
#include "timetable/program_flow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "channels/posix/pipe_console.h"
#include "channels/program_end.h"
#include "tests/support/generated_report.h"
#include "tests/support/posix/console_streams.h"
#include "tests/support/recording_printer_device.h"
#include "tests/support/temporary_folder.h"

namespace pasken {
namespace {

using namespace testing;

constexpr int recordLineLength = 218;  // 216 bytes and CR LF

// Cuts work.dat down to its first line when the first page's document begins, as if the
// work file lost lines while the timetable is printed.
class WorkFileCutAtFirstDocument : public RecordingPrinterDevice {
 public:
  void beginDocument(const std::string& documentName) override {
    if (!cut_) std::filesystem::resize_file("work.dat", recordLineLength);
    cut_ = true;
    RecordingPrinterDevice::beginDocument(documentName);
  }

 private:
  bool cut_ = false;
};

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Input past the end goes on with the ordering only while the pass report is read. Once the
// timetable is ordered and printing, going back to the ordering would print it all again.
TEST(ProgramFlow, InputPastTheEndOfTheWorkFileIsAnErrorLikeAnyOther) {
  TemporaryFolder folder;
  // Two satellites: the timetable's second row is the first pass of the second satellite,
  // line 4 of the work file.
  const std::string report = generatedReport("CUT WORK FILE", interleavedSections(5, 2));
  writeFileBytes("Satinfo.txt", report);
  test::ConsoleStreams streams("0\nY\nN\n\n");  // the answers, then a key for the pause
  PipeConsole console(streams.input(), streams.output(), streams.bell(), "UTF-8");
  MainWindow window(console);
  FileChannels files;
  WorkFileCutAtFirstDocument device;
  PrinterChannel printer(device);

  const int status = ProgramFlow(window, files, printer).run();

  EXPECT_EQ(status, exitStatus::afterError);
  const std::string transcript = streams.outputText();
  EXPECT_EQ(occurrences(transcript, "並べ替えを開始します"), 1u) << transcript;
  // The read of the second row's record, at step 129.
  EXPECT_EQ(occurrences(transcript, "\nError  54  129 \n"), 1u) << transcript;
  EXPECT_EQ(occurrences(transcript, "中断しました"), 1u) << transcript;
  EXPECT_EQ(occurrences(transcript, "Error "), 1u) << transcript;
  EXPECT_EQ(std::count(device.operations().begin(), device.operations().end(), "document Pasken"),
            1);
  EXPECT_EQ(fileBytes("Satinfo.txt"), report);
  EXPECT_FALSE(std::filesystem::exists("work.dat"));
}

}  // namespace
}  // namespace pasken
