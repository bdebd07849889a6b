// The program flow in this process, on a pipe console, real files in a temporary folder and a
// recording printer: the roads of the error handler that a run of the program cannot be made
// to take at a chosen moment.
#include "timetable/program_flow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <set>

#include "channels/errors/program_end.h"
#include "tests/support/generated_report.h"
#include "tests/support/posix/piped_window.h"
#include "tests/support/recording_printer_device.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/timetable_expectation.h"
#include "timetable/step_numbers.h"

namespace pasken {
namespace {

using namespace test;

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
  PipedWindow piped("0\nY\nN\n\n");  // the answers, then a key for the pause
  FileChannels files;
  WorkFileCutAtFirstDocument device;
  PrinterChannel printer(device);

  const int status = ProgramFlow(piped.window, files, printer).run();

  EXPECT_EQ(status, exitStatus::afterError);
  const std::string transcript = piped.streams.outputText();
  EXPECT_EQ(occurrences(transcript, "並べ替えを開始します"), 1u) << transcript;
  // The read of the second row's record, at step 129.
  EXPECT_EQ(occurrences(transcript, "\nError  54  129 \n"), 1u) << transcript;
  EXPECT_EQ(occurrences(transcript, "中断しました"), 1u) << transcript;
  EXPECT_EQ(occurrences(transcript, "Error "), 1u) << transcript;
  EXPECT_EQ(std::count(device.operations().begin(), device.operations().end(),
                       "document timetable_tests"),
            1);
  EXPECT_EQ(fileBytes("Satinfo.txt"), report);
  EXPECT_FALSE(std::filesystem::exists("work.dat"));
}

// A console that types the given answers, one line each, and takes no time to wait. When told
// to, it is closed during the program's timed wait, or once `closesWhen` holds as the program
// processes window messages; the program notices that the next time it processes them.
class ScriptedConsole : public ConsoleDevice {
 public:
  ScriptedConsole(std::vector<std::string> lines, bool closedDuringTheWait,
                  std::function<bool()> closesWhen = {})
      : lines_(std::move(lines)),
        closedDuringTheWait_(closedDuringTheWait),
        closesWhen_(std::move(closesWhen)) {}

  void show(const TextGrid&, std::string_view written) override { shown_ += written; }
  void moveCursor(const TextGrid&, int) override {}
  void pollKeys(KeyQueue&) override {
    if (closesWhen_ && closesWhen_()) closed_ = true;
    if (!closed_) return;
    noticedTheClose_ = true;
    throw ProgramEnd{exitStatus::interrupted};
  }
  void waitForKeys(KeyQueue& queue) override {
    pollKeys(queue);
    if (next_ == lines_.size()) throw ProgramEnd{exitStatus::interrupted};
    for (const char byte : lines_[next_++]) queue.push(static_cast<std::uint8_t>(byte));
    queue.push(key::enter);
  }
  void beep() override {}
  void sleepMilliseconds(unsigned) override { closed_ = closedDuringTheWait_; }

  const std::string& shown() const { return shown_; }
  // Whether the program found the window closed.
  bool noticedTheClose() const { return noticedTheClose_; }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  bool closedDuringTheWait_;
  std::function<bool()> closesWhen_;
  bool closed_ = false;
  bool noticedTheClose_ = false;
  std::string shown_;
};

struct FlowEnd {
  int status;
  int step;  // the step that was running when the flow ended
};

// Runs the flow as the program does: however it ends, the file channels are closed afterwards.
FlowEnd runFlow(MainWindow& window, FileChannels& files, PrinterChannel& printer) {
  ProgramFlow flow(window, files, printer);
  int status;
  try {
    status = flow.run();
  } catch (const ProgramEnd& end) {
    status = end.exitStatus;
  }
  files.closeChannels({});
  return {status, flow.runningStep()};
}

// A window closed during the three-second wait ends the run wherever the program notices it:
// at each statement boundary of the end part in turn, as the number of passes shifts the
// boundaries at which messages are processed. The folder is never left without a pass report,
// and the timetable file is always complete. A close that the program has not noticed when it
// has emptied the report is never noticed: the run has done its work and ends with status 0.
TEST(ProgramFlow, AWindowClosedDuringTheWaitNeverLeavesTheFolderWithoutAReport) {
  const std::string title = "CLOSED DURING THE WAIT";
  std::set<int> noticedAt;
  for (int passes = 1; passes <= 60; ++passes) {
    SCOPED_TRACE(std::to_string(passes) + " passes");
    TemporaryFolder folder;
    const auto sections = interleavedSections(passes, 2);
    const std::string report = generatedReport(title, sections);
    writeFileBytes("Satinfo.txt", report);
    ScriptedConsole console({"0", "N", "Y"}, true);
    MainWindow window(console);
    FileChannels files;
    RecordingPrinterDevice device;
    PrinterChannel printer(device);

    const FlowEnd end = runFlow(window, files, printer);

    // The step at which the program found the window closed; 0 when it never did.
    const int closedAt = console.noticedTheClose() ? end.step : 0;
    noticedAt.insert(closedAt);
    EXPECT_EQ(end.status, closedAt == 0 ? exitStatus::completed : exitStatus::interrupted);
    EXPECT_EQ(fileBytes("Pasken.txt"), expectedTimetableFile(title, expectedRows(sections, 0)));
    ASSERT_TRUE(std::filesystem::exists("Satinfo.txt")) << "closed at " << closedAt;
    // Status 0 exactly when the report was emptied; a close that came before keeps all of it.
    EXPECT_EQ(fileBytes("Satinfo.txt"), closedAt == 0 ? "" : report) << "closed at " << closedAt;
    if (closedAt == 0) {
      EXPECT_FALSE(std::filesystem::exists("work.dat"));
    }
  }
  // Every boundary from the wait's end to the program's end was met, and the run's end too.
  for (const int step :
       {step::completionToEndPart, step::endPart, step::closeReportChannel, step::closeWorkChannel,
        step::closeTimetableChannel, step::endProgram, step::deleteWorkFile,
        step::testReportUnchanged, step::emptyPassReport, 0}) {
    EXPECT_EQ(noticedAt.count(step), 1u) << "never closed at step " << step;
  }
}

// A window closed while the timetable file is written ends the run before the timetable is
// complete: the earlier Pasken.txt stays as it was, and the new file beside it goes when the
// program's end closes the channels.
TEST(ProgramFlow, AWindowClosedDuringTheFilePhaseKeepsTheEarlierTimetable) {
  TemporaryFolder folder;
  const std::string report = generatedReport("CLOSED WHILE WRITTEN", interleavedSections(60, 3));
  const std::string earlier = "an earlier timetable\r\n\x1A";
  writeFileBytes("Satinfo.txt", report);
  writeFileBytes("Pasken.txt", earlier);
  bool newFileSeen = false;
  ScriptedConsole console({"0", "N", "Y"}, false, [&] {
    for (const std::string& name : namesIn(".")) newFileSeen |= name.starts_with("Pasken.txt.");
    return newFileSeen;
  });
  MainWindow window(console);
  FileChannels files;
  RecordingPrinterDevice device;
  PrinterChannel printer(device);

  const FlowEnd end = runFlow(window, files, printer);

  EXPECT_TRUE(newFileSeen);
  EXPECT_TRUE(console.noticedTheClose());
  EXPECT_EQ(end.status, exitStatus::interrupted);
  EXPECT_EQ(console.shown().find("Pasken.txt に出力しました"), std::string::npos);
  EXPECT_EQ(fileBytes("Pasken.txt"), earlier);
  EXPECT_EQ(fileBytes("Satinfo.txt"), report);
  EXPECT_EQ(namesIn("."), (std::vector<std::string>{"Pasken.txt", "Satinfo.txt", "work.dat"}));
}

// Deletes nothing and empties nothing before the last page has gone to the printer: the
// timetable file is complete by then, and when that page cannot be sent the run has failed like
// any other and keeps its report, whether or not the file was asked for.
class LastPageWatcher : public RecordingPrinterDevice {
 public:
  void endDocument() override {
    reportAtLastPage = test::fileBytes("Satinfo.txt");
    timetableAtLastPage = std::filesystem::exists("Pasken.txt") ? fileBytes("Pasken.txt") : "";
    RecordingPrinterDevice::endDocument();
  }
  std::string reportAtLastPage;
  std::string timetableAtLastPage;
};

TEST(ProgramFlow, TheLastPageGoesToThePrinterBeforeTheReportIsConsumed) {
  const std::string title = "LAST PAGE";
  const auto sections = interleavedSections(30, 3);
  const std::string report = generatedReport(title, sections);
  const std::string timetable = expectedTimetableFile(title, expectedRows(sections, 0));
  for (const char* file : {"Y", "N"}) {
    for (const bool lastPageFails : {false, true}) {
      SCOPED_TRACE(std::string("file ") + file + (lastPageFails ? ", last page fails" : ""));
      TemporaryFolder folder;
      writeFileBytes("Satinfo.txt", report);
      ScriptedConsole console({"0", "Y", file, ""}, false);
      MainWindow window(console);
      FileChannels files;
      LastPageWatcher device;
      if (lastPageFails) device.failOn("end document", 2, error::systemFailure);
      PrinterChannel printer(device);

      const int status = runFlow(window, files, printer).status;

      EXPECT_EQ(device.reportAtLastPage, report);
      EXPECT_EQ(device.timetableAtLastPage, std::string(file) == "Y" ? timetable : "");
      EXPECT_EQ(std::count_if(device.operations().begin(), device.operations().end(),
                              [](const std::string& operation) {
                                return operation.starts_with("end document");
                              }),
                2);
      EXPECT_FALSE(std::filesystem::exists("work.dat"));
      if (lastPageFails) {
        EXPECT_EQ(status, exitStatus::afterError);
        EXPECT_NE(console.shown().find("\r\nError  27  175 \r\n"), std::string::npos)
            << console.shown();
        EXPECT_EQ(fileBytes("Satinfo.txt"), report);
      } else {
        EXPECT_EQ(status, exitStatus::completed);
        EXPECT_EQ(fileBytes("Satinfo.txt"), "");
      }
    }
  }
}

// Elevation answers in the "&H" and "&O" forms: the non-negative value of the digits, stored
// as the single it is asked for, error 6 only beyond a single's range. The report's passes
// peak at 10 to 89 degrees, each twice.
TEST(ProgramFlow, HexadecimalAndOctalElevationsKeepThePassesAtOrAboveTheirValue) {
  struct Case {
    std::string answer;
    double value;
    std::optional<std::size_t> kept;  // nothing: error 6 at the question
  };
  const std::string largestSingle = std::string("&HFFFFFF").append(26, '0');  // (2^24 - 1) * 2^104
  const Case cases[] = {
      {"&HA", 10, 160},
      {"&O62", 50, 80},
      {"&h59", 89, 2},
      {"&H7FFF", 0x7FFF, 0},
      {"&O77777", 0x7FFF, 0},
      {"&H8000", 0x8000, 0},
      {"&O100000", 0x8000, 0},
      {"&HFFFF", 0xFFFF, 0},
      {"&o177777", 0xFFFF, 0},
      {"&H10000", 0x10000, 0},
      {"&O200000", 0x10000, 0},
      {"&H80000000", 2147483648.0, 0},
      {"&O20000000000", 2147483648.0, 0},
      {"&H100000000", 4294967296.0, 0},
      {"&O40000000000", 4294967296.0, 0},
      {largestSingle, std::numeric_limits<float>::max(), 0},
      {std::string("&H1").append(32, '0'), 0, std::nullopt},  // 2^128
      {std::string("&O4").append(42, '0'), 0, std::nullopt},  // 2^128
  };
  const std::string title = "ELEVATIONS 10 TO 89";
  const std::vector<GeneratedSection> sections = interleavedSections(160, 3);
  const std::string report = generatedReport(title, sections);
  for (const Case& c : cases) {
    TemporaryFolder folder;
    writeFileBytes("Satinfo.txt", report);
    ScriptedConsole console({c.answer, "N", "Y"}, false);
    MainWindow window(console);
    FileChannels files;
    RecordingPrinterDevice device;
    PrinterChannel printer(device);
    try {
      EXPECT_EQ(ProgramFlow(window, files, printer).run(), exitStatus::completed) << c.answer;
      ASSERT_TRUE(c.kept) << c.answer << " was taken";
      const std::vector<std::string> rows = expectedRows(sections, c.value);
      EXPECT_EQ(rows.size(), *c.kept) << c.answer;
      EXPECT_EQ(fileBytes("Pasken.txt"), expectedTimetableFile(title, rows)) << c.answer;
      EXPECT_EQ(fileBytes("Satinfo.txt"), "") << c.answer;
    } catch (const RuntimeError& error) {
      EXPECT_FALSE(c.kept) << c.answer << " raised " << error.number();
      EXPECT_EQ(error.number(), error::overflow) << c.answer;
      EXPECT_EQ(error.step(), 16) << c.answer;
      EXPECT_EQ(fileBytes("Satinfo.txt"), report) << c.answer;
      EXPECT_FALSE(std::filesystem::exists("Pasken.txt")) << c.answer;
    }
  }
}

}  // namespace
}  // namespace pasken
