// Whole runs of pasken that print, to a private CUPS server with a PDF printer: in this process
// on the system's printer device, and a few of the program itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>
#include <tuple>

#include "tests/support/generated_report.h"
#include "tests/support/posix/iconv_text.h"
#include "tests/support/posix/in_process_run.h"
#include "tests/support/posix/pasken_process.h"
#include "tests/support/posix/pasken_run.h"
#include "tests/support/posix/printed_pdf.h"
#include "tests/support/posix/private_print_server.h"
#include "tests/support/posix/shell_command.h"
#include "tests/support/shift_jis.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/timetable_expectation.h"
#include "tests/support/transcript.h"

namespace pasken {
namespace {

using namespace test;
namespace fs = std::filesystem;

// Waits until `condition` holds; false after a generous while.
template <class Condition>
bool waitUntilTrue(Condition condition) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// The lines of a job's sheet in Shift_JIS, rebuilt from where pdftotext finds its words: each
// word's bytes stand from the byte column its left edge is at, on the line its top is at, both
// counted on the grid from the printable area's corner. A word off that grid, on a second sheet
// or over another word is a failure.
std::vector<std::string> gridLinesOf(const fs::path& pdf) {
  struct Placed {
    long line;
    long column;
    std::string bytes;
    bool operator<(const Placed& other) const {
      return std::tie(line, column) < std::tie(other.line, other.column);
    }
  };
  std::vector<Placed> placed;
  for (const PdfWord& word : wordsOf(pdf)) {
    const long column = std::lround((word.xMin - offsetXPoints) / bytePoints);
    const long line = std::lround((word.yMin - offsetYPoints) / linePoints);
    EXPECT_EQ(word.page, 1) << word.text;
    EXPECT_NEAR(word.xMin, offsetXPoints + bytePoints * column, 0.02) << word.text;
    EXPECT_NEAR(word.yMin, offsetYPoints + linePoints * line, 0.02) << word.text;
    if (column < 0 || line < 0) continue;
    placed.push_back({line, column, sjis(word.text)});
  }
  std::sort(placed.begin(), placed.end());
  std::vector<std::string> lines;
  for (const Placed& word : placed) {
    if (lines.size() <= std::size_t(word.line)) lines.resize(word.line + 1);
    std::string& line = lines[word.line];
    EXPECT_LE(line.size(), std::size_t(word.column)) << "overlapped on line " << word.line;
    line.resize(std::max(line.size(), std::size_t(word.column)), ' ');
    line += word.bytes;
  }
  return lines;
}

std::string trimmedUtf8(std::string sjisLine) {
  sjisLine.erase(sjisLine.find_last_not_of(' ') + 1);
  return convertText(sjisLine, "CP932", "UTF-8");
}

void expectPrintedPage(const fs::path& pdf, const std::vector<std::string>& expected) {
  const std::vector<std::string> printed = gridLinesOf(pdf);
  EXPECT_EQ(printed.size(), expected.size());
  for (std::size_t n = 0; n < std::min(printed.size(), expected.size()); ++n)
    EXPECT_EQ(trimmedUtf8(printed[n]), trimmedUtf8(expected[n])) << "line " << n;
}

// 30 rows make two pages. Every page is a print job of its own, its lines on the grid in the
// columns of the timetable file, in an embedded Mincho face; the last job leaves only when the
// program ends. The file answer does not change what is printed, nor the print answer the file.
// The run without the file, which has no wait, is the program itself. A run that neither prints
// nor writes the file says so and keeps its report.
TEST(PrintedRun, PrintAndFileAnswersDecideTheJobsAndTheFile) {
  struct Case {
    const char* print;
    const char* file;
    bool printed;
    bool fileWritten;
    bool theProgramItself;
  };
  const Case cases[] = {
      {"Y", "Y", true, true, false},
      {"Y", "N", true, false, true},
      {"N", "Y", false, true, false},
      {"n", "N", false, false, false},
  };
  const std::string title = "PRINTED PASS REPORT";
  const auto sections = interleavedSections(30, 3);
  const std::vector<std::string> rows = expectedRows(sections, 0);
  ASSERT_EQ(rows.size(), 30u);
  PrivatePrintServer server;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("print ") + c.print + ", file " + c.file);
    const std::size_t jobsBefore = server.jobs().size();
    TemporaryFolder folder;
    writeFileBytes(folder.path() + "/Satinfo.txt", generatedReport(title, sections));

    const std::string answers = std::string("0\n") + c.print + "\n" + c.file + "\n";
    InProcessRun result;
    if (c.theProgramItself) {
      static_cast<RunResult&>(result) = runPasken(folder.path(), answers, Printer::testServer);
    } else {
      result = runInProcess(folder.path(), answers, systemPrinter());
      EXPECT_EQ(result.waits,
                c.fileWritten ? std::vector<unsigned>{3000} : std::vector<unsigned>{});
    }
    const bool madeATimetable = c.printed || c.fileWritten;
    EXPECT_EQ(result.exitStatus, madeATimetable ? 0 : 1) << result.standardError;
    EXPECT_EQ(result.transcript, openingTranscript("0", c.print, c.file) + orderingTranscript +
                                     (c.fileWritten ? completionTranscript : "") +
                                     (madeATimetable ? "" : nothingChosenTranscript));
    if (c.fileWritten) {
      EXPECT_EQ(fileBytes(folder.path() + "/Pasken.txt"), expectedTimetableFile(title, rows));
    } else {
      EXPECT_FALSE(fs::exists(folder.path() + "/Pasken.txt"));
    }
    EXPECT_EQ(fileBytes(folder.path() + "/Satinfo.txt"),
              madeATimetable ? "" : generatedReport(title, sections));
    EXPECT_FALSE(fs::exists(folder.path() + "/work.dat"));

    if (!c.printed) {
      EXPECT_EQ(server.jobs().size(), jobsBefore) << "not even a job that waits for its document";
      continue;
    }
    std::vector<PrivatePrintServer::Job> jobs = server.finishedJobs();
    jobs.erase(jobs.begin(), jobs.begin() + std::min(jobsBefore, jobs.size()));
    ASSERT_EQ(jobs.size(), 2u);
    for (std::size_t n = 0; n < jobs.size(); ++n) {
      SCOPED_TRACE("page " + std::to_string(n + 1));
      EXPECT_TRUE(jobs[n].completed());
      // Named after the executable that runs the program: pasken, or this test program.
      EXPECT_EQ(jobs[n].title, c.theProgramItself ? "pasken" : "app_tests");
      expectPrintedPage(jobs[n].pdf, expectedPrintedPage(int(n) + 1, title, rows));
      const std::string fonts = commandOutput("pdffonts '" + jobs[n].pdf.string() + "'");
      EXPECT_TRUE(embedsMincho(fonts)) << fonts;
    }
  }
}

// When the print server goes away during the three-second wait (its queue removed), the last
// page cannot be sent when the program ends the last print job. The timetable file is complete
// by then, and the run has failed like any other: the report is kept, so that its rows still
// exist somewhere.
TEST(PrintedRun, TheReportIsKeptWhenTheLastPageCannotBeSent) {
  const std::string title = "LAST PAGE LOST";
  const auto sections = interleavedSections(30, 3);
  const std::string report = generatedReport(title, sections);
  PrivatePrintServer server;
  TemporaryFolder folder;
  writeFileBytes(folder.path() + "/Satinfo.txt", report);
  // The last line is the key for the pause.
  const InProcessRun result =
      runInProcess(folder.path(), "0\nY\nY\n\n", systemPrinter(), [&](unsigned) {
        // The first page's job has been printed; the second waits for its page.
        ASSERT_TRUE(waitUntilTrue([&] {
          const auto jobs = server.jobs();
          return jobs.size() == 2 && jobs[0].completed();
        }));
        server.removePrinter();
      });
  EXPECT_EQ(result.waits, std::vector<unsigned>{3000});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.transcript, openingTranscript("0", "Y", "Y") + orderingTranscript +
                                   completionTranscript + errorLineTranscript(27, 175));
  EXPECT_EQ(fileBytes(folder.path() + "/Pasken.txt"),
            expectedTimetableFile(title, expectedRows(sections, 0)));
  EXPECT_EQ(fileBytes(folder.path() + "/Satinfo.txt"), report);
  EXPECT_FALSE(fs::exists(folder.path() + "/work.dat"));
}

// A print server that does not answer (its process stopped) keeps the first print statement
// waiting; an interrupt ends that wait at once, and the run as every interrupt ends it.
TEST(PrintedRun, AnInterruptEndsTheWaitForAServerThatDoesNotAnswer) {
  const std::string report = generatedReport("NO ANSWER", interleavedSections(3, 3));
  PrivatePrintServer server;
  TemporaryFolder folder;
  writeFileBytes(folder.path() + "/Satinfo.txt", report);
  server.freeze();
  PaskenProcess pasken(folder.path(), "waiting",
                       {.printer = Printer::testServer, .wrapper = {}, .outputToNowhere = false});
  ASSERT_TRUE(pasken.started());
  pasken.type("0\nY\nN\n");
  ASSERT_TRUE(pasken.waitForTranscript(orderingTranscript)) << pasken.transcript();
  // Past the ordering, the program sleeps only while it waits for the server.
  ASSERT_TRUE(pasken.waitUntilSleeping());
  pasken.signal(SIGINT);
  ASSERT_TRUE(pasken.waitForTranscript("任意のキーを押してください")) << pasken.transcript();
  pasken.endInput();
  ASSERT_TRUE(pasken.endsOnItsOwn());
  EXPECT_EQ(pasken.end().exitStatus, 2);
  EXPECT_EQ(pasken.transcript(), openingTranscript("0", "Y", "N") + orderingTranscript +
                                     "\n中断しました PASKEN[191行] \n任意のキーを押してください\n");
  EXPECT_EQ(fileBytes(folder.path() + "/Satinfo.txt"), report);
  server.thaw();
}

}  // namespace
}  // namespace pasken
