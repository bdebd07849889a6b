// The printer channel on the CUPS device, printing to a private server's PDF queue.
#include "channels/printer/posix/printer_device_cups.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "channels/errors/error_numbers.h"
#include "channels/errors/program_end.h"
#include "channels/printer/printer_channel.h"
#include "channels/printer/printer_device.h"
#include "tests/support/error_number_of.h"
#include "tests/support/posix/printed_pdf.h"
#include "tests/support/posix/private_print_server.h"
#include "tests/support/posix/shell_command.h"

namespace pasken {
namespace {

using namespace test;

// On the test queue's sheet (printed_pdf.h): 240 + 240 + 144 x 79 < 11900: 79 bytes on a line.
// 360 + 480 + 240 n + 210 >= 16840 first for n = 66: 66 lines on a sheet.
constexpr int bytesOnALine = 79;
constexpr int linesOnASheet = 66;

// The lines of a page as pdftotext lays them out, trailing blanks and empty lines dropped.
std::vector<std::string> layoutLinesOf(const std::filesystem::path& pdf, int page) {
  // The same number as first and last page limits the output to that page, and the final "-" sends
  // the text to standard output instead of a file.
  const std::string text = commandOutput("pdftotext -layout -f " + std::to_string(page) + " -l " +
                                         std::to_string(page) + " '" + pdf.string() + "' -");
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    // For a line of nothing but blanks and form feeds find_last_not_of gives npos, and npos + 1
    // wraps to 0, so the whole line is erased and then skipped. The form feed that pdftotext puts
    // after a page goes the same way.
    line.erase(line.find_last_not_of(" \f") + 1);
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// Drives a printer channel against a print server of the test's own. Members are built in order
// and destroyed in reverse, so the server is there before the channel and outlives it. Every item
// is preceded by beginPrinterOutput, which is where a missing printer shows up as an error.
class CupsPrintingTest : public ::testing::Test {
 protected:
  void printLine(const std::string& bytes) {
    channel.beginPrinterOutput();
    channel.printItem(bytes, Separator::endLine);
  }
  // Ends the current document: what is printed next goes into a new job. Separator::none keeps a
  // line end from following the form feed onto the new page.
  void formFeed() {
    channel.beginPrinterOutput();
    channel.printItem(std::string("\f"), Separator::none);
  }

  PrivatePrintServer server;
  PrinterChannel channel{systemPrinter()};
};

// Named after this test program, as pasken's jobs are named after pasken.
TEST_F(CupsPrintingTest, EveryDocumentIsAJobNamedAfterTheProgram) {
  channel.selectPrinterType("DC");
  printLine("FIRST PAGE");
  printLine("second line");
  formFeed();
  // This empty line belongs to the second document. layoutLinesOf drops it, so the second page is
  // expected to show one line only.
  printLine("");
  printLine("SECOND PAGE");
  channel.finishPrintJob();

  const auto jobs = server.finishedJobs();
  // An assertion rather than an expectation, because jobs[0] and jobs[1] are indexed below.
  ASSERT_EQ(jobs.size(), 2u);
  for (const auto& job : jobs) {
    EXPECT_TRUE(job.completed()) << job.id;
    EXPECT_EQ(job.title, "printing_tests");
  }
  EXPECT_EQ(layoutLinesOf(jobs[0].pdf, 1), (std::vector<std::string>{"FIRST PAGE", "second line"}));
  EXPECT_EQ(layoutLinesOf(jobs[1].pdf, 1), (std::vector<std::string>{"SECOND PAGE"}));
}

TEST_F(CupsPrintingTest, LastDocumentIsSentOnlyWhenThePrintJobFinishes) {
  channel.selectPrinterType("DC");
  printLine("only page");
  // The job is there, held by the server until its document comes.
  const auto waiting = server.jobs();
  ASSERT_EQ(waiting.size(), 1u);
  EXPECT_EQ(waiting[0].state, IPP_JSTATE_HELD);
  // The held job has no PDF yet, which shows that the text of the page has not been printed before
  // finishPrintJob.
  EXPECT_FALSE(std::filesystem::exists(waiting[0].pdf));
  channel.finishPrintJob();
  const auto jobs = server.finishedJobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_TRUE(jobs[0].completed());
  EXPECT_EQ(layoutLinesOf(jobs[0].pdf, 1), (std::vector<std::string>{"only page"}));
}

TEST_F(CupsPrintingTest, JapaneseIsPrintedInAnEmbeddedMinchoFace) {
  channel.selectPrinterType("DC");
  // Three characters of two bytes each, a blank and three letters. The channel takes Shift_JIS,
  // while the words read back from the PDF are compared as UTF-8.
  printLine("\x89\x71\x90\xaf\x96\xbc AOS");  // 衛星名 AOS in Shift_JIS
  channel.finishPrintJob();
  const auto jobs = server.finishedJobs();
  ASSERT_EQ(jobs.size(), 1u);

  const std::vector<PdfWord> words = wordsOf(jobs[0].pdf);
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0].text, "衛星名");
  EXPECT_EQ(words[1].text, "AOS");
  EXPECT_NEAR(words[1].xMin, offsetXPoints + bytePoints * 7, 0.02);  // six bytes and a blank

  const std::string fonts = commandOutput("pdffonts '" + jobs[0].pdf.string() + "'");
  EXPECT_TRUE(embedsMincho(fonts)) << fonts;
}

// Each expected word has a column and a line counted from 0, turned into points by the byte width,
// the line height and the offset of the printable area. A tolerance of 0.02 points absorbs
// rounding.
TEST_F(CupsPrintingTest, CharactersStandOnTheGridFromThePrintableAreasCorner) {
  struct Placed {
    std::string text;
    int column;
    int line;
  };
  const std::vector<Placed> expected = {
      {"A", 0, 0},
      {"B", 10, 0},
      {"C", 3, 2},
      {"\xe8\x88\x88", 8, 2},  // 興 at a tab stop
      {std::string(bytesOnALine, 'x'), 0, 3},
      {"x", 0, 4},
  };
  channel.selectPrinterType("DC");
  // A fills column 0 and nine blanks fill columns 1 to 9, so B stands in column 10.
  printLine("A         B");
  printLine("");
  // C is in column 3, and the tab moves from column 4 to the next stop at column 8.
  printLine("   C\t\x8b\xbb");
  printLine(std::string(80, 'x'));
  channel.finishPrintJob();
  const auto jobs = server.finishedJobs();
  ASSERT_EQ(jobs.size(), 1u);

  const std::string info = commandOutput("pdfinfo '" + jobs[0].pdf.string() + "'");
  EXPECT_NE(info.find("Page size:       595 x 842 pts (A4)"), std::string::npos) << info;

  const std::vector<PdfWord> words = wordsOf(jobs[0].pdf);
  ASSERT_EQ(words.size(), expected.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    const Placed& placed = expected[i];
    EXPECT_EQ(words[i].text, placed.text);
    EXPECT_NEAR(words[i].xMin, offsetXPoints + bytePoints * placed.column, 0.02) << placed.text;
    EXPECT_NEAR(words[i].yMin, offsetYPoints + linePoints * placed.line, 0.02) << placed.text;
  }
}

TEST_F(CupsPrintingTest, SheetEndsWhenTheNextLineWouldPassThePrintableHeight) {
  channel.selectPrinterType("DC");
  // The bound is inclusive, so 67 lines, L0 to L66, are printed. No label has a blank in it, so
  // each line gives one word and words[i] is line i.
  for (int line = 0; line <= linesOnASheet; ++line)
    printLine(std::string("L").append(std::to_string(line)));
  channel.finishPrintJob();
  const auto jobs = server.finishedJobs();
  ASSERT_EQ(jobs.size(), 1u);

  const std::vector<PdfWord> words = wordsOf(jobs[0].pdf);
  ASSERT_EQ(words.size(), static_cast<std::size_t>(linesOnASheet + 1));
  // Index 65 is the last line that fits on the first sheet. L66 must then start page 2 at the top
  // offset, within the same job.
  const PdfWord& lastOnFirstSheet = words[linesOnASheet - 1];
  EXPECT_EQ(lastOnFirstSheet.page, 1);
  EXPECT_NEAR(lastOnFirstSheet.yMin, offsetYPoints + linePoints * (linesOnASheet - 1), 0.02);
  EXPECT_EQ(words.back().page, 2);
  EXPECT_EQ(words.back().text, std::string("L").append(std::to_string(linesOnASheet)));
  EXPECT_NEAR(words.back().yMin, offsetYPoints, 0.02);
}

TEST_F(CupsPrintingTest, DefaultDestinationIsTheUsersChoiceBeforeTheServers) {
  server.addPrinter("other");
  struct Case {
    const char* name;
    const char* lpdest;
    const char* printer;
    const char* lpoptions;
  };
  // Each case sets just one of the three sources, so the job can reach the other queue only
  // through that source.
  const Case cases[] = {
      {"LPDEST", "other", nullptr, nullptr},
      {"PRINTER", nullptr, "other", nullptr},
      {"lpoptions", nullptr, nullptr, "Default other\n"},
  };
  int jobsBefore = 0;
  for (const Case& c : cases) {
    if (c.lpdest) setenv("LPDEST", c.lpdest, 1);
    if (c.printer) setenv("PRINTER", c.printer, 1);
    const auto lpoptions = server.folder() / "home" / ".cups" / "lpoptions";
    if (c.lpoptions) {
      std::filesystem::create_directories(lpoptions.parent_path());
      std::ofstream(lpoptions) << c.lpoptions;
    }
    // A new channel for each case, so that the default destination is looked up with this case's
    // settings.
    PrinterChannel printer(systemPrinter());
    printer.selectPrinterType("DC");
    printer.beginPrinterOutput();
    printer.printItem(std::string(c.name), Separator::endLine);
    printer.finishPrintJob();
    // Cleared before the assertions: a failed ASSERT returns from the test at once and would leave
    // the variables set for the tests after it.
    unsetenv("LPDEST");
    unsetenv("PRINTER");
    std::filesystem::remove(lpoptions);

    const auto jobs = server.finishedJobs();
    // Jobs of earlier cases stay in the server's list, so the count grows to 1, 2 and 3, and the
    // last entry is this case's job.
    ASSERT_EQ(jobs.size(), static_cast<std::size_t>(jobsBefore + 1)) << c.name;
    EXPECT_EQ(jobs.back().destination, "other") << c.name;
    EXPECT_TRUE(jobs.back().completed()) << c.name;
    ++jobsBefore;
  }
}

// The queue's sheet is asked for once and kept while the default stays that queue; a document
// begun after the user chose another queue is on that queue's sheet.
TEST_F(CupsPrintingTest, EachDocumentIsOnTheSheetOfTheDefaultQueueWhenItBegins) {
  server.addPrinter("letter", "-o PageSize=Letter");
  channel.selectPrinterType("DC");
  printLine("on A4");
  formFeed();
  // Set between the form feed and the next line, when no document is open, so it decides the queue
  // of the second document and leaves the first alone.
  setenv("LPDEST", "letter", 1);
  printLine("on Letter");
  formFeed();
  unsetenv("LPDEST");
  printLine("on A4 again");
  channel.finishPrintJob();

  const auto jobs = server.finishedJobs();
  ASSERT_EQ(jobs.size(), 3u);
  const std::string expected[][2] = {
      {"pdfstore", "(A4)"}, {"letter", "(letter)"}, {"pdfstore", "(A4)"}};
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    EXPECT_EQ(jobs[i].destination, expected[i][0]);
    const std::string info = commandOutput("pdfinfo '" + jobs[i].pdf.string() + "'");
    EXPECT_NE(info.find(expected[i][1]), std::string::npos) << jobs[i].destination << "\n" << info;
  }
}

// Not on the fixture, whose server has a printer: here each round builds its own server without
// one.
TEST(CupsPrinterTest, WithoutADefaultPrinterTheChannelRaises53AndPrintsNothing) {
  for (const auto setup :
       {PrivatePrintServer::Setup::noPrinter, PrivatePrintServer::Setup::noServer}) {
    PrivatePrintServer server(setup);
    PrinterChannel channel(systemPrinter());
    channel.selectPrinterType("DC");
    EXPECT_EQ(errorNumberOf([&] { channel.beginPrinterOutput(); }), error::noDefaultPrinter);
    // The second attempt must fail in the same way, so a failed opening may not leave the channel
    // looking open.
    EXPECT_EQ(errorNumberOf([&] { channel.beginPrinterOutput(); }), error::noDefaultPrinter);
    // Finishing with nothing begun must raise no error.
    channel.finishPrintJob();
    if (setup == PrivatePrintServer::Setup::noPrinter) {
      EXPECT_TRUE(server.finishedJobs().empty());
    }
  }
}

TEST_F(CupsPrintingTest, LaterDocumentWithoutADefaultPrinterRaises27) {
  channel.selectPrinterType("DC");
  printLine("page 1");
  formFeed();
  // Makes sure the first document is printed before its queue is removed, so the error can come
  // only from the second one.
  ASSERT_EQ(server.finishedJobs().size(), 1u);
  server.removePrinter();
  // The channel has been opened already, so the missing printer is now error 27 and no longer 53.
  EXPECT_EQ(errorNumberOf([&] { printLine("page 2"); }), error::systemFailure);
  channel.finishPrintJob();
}

// What the device tells the window while it waits, and what the user asks of it, in order.
struct RecordedWait : UserStop, WaitNotice {
  bool requested() noexcept override {
    ++looks;
    return looks > looksBeforeStop;
  }
  void endIfRequested() override {
    if (looks <= looksBeforeStop) return;
    events.push_back("end");
    throw ProgramEnd{exitStatus::interrupted};
  }
  void showPrinterWaitNotice() noexcept override { events.push_back("notice"); }
  void removeWaitNotice() noexcept override { events.push_back("notice gone"); }

  int looksBeforeStop = 1 << 30;
  int looks = 0;
  std::vector<std::string> events;
};

// A print server that stops answering is waited for a bounded time only: the channel then finds
// no default printer when it opens (53), and a page whose job cannot be sent is error 27.
TEST_F(CupsPrintingTest, AServerThatStopsAnsweringIsWaitedForABoundedTime) {
  using namespace std::chrono_literals;
  // The channel holds on to the device, so the device is declared first and destroyed last.
  const std::unique_ptr<PrinterDevice> device = cupsPrinter(500ms);
  PrinterChannel impatient(*device);
  impatient.selectPrinterType("DC");
  server.freeze();
  EXPECT_EQ(errorNumberOf([&] { impatient.beginPrinterOutput(); }), error::noDefaultPrinter);
  server.thaw();
  // The same channel opens once the server answers again: the earlier 53 does not stick.
  impatient.beginPrinterOutput();
  impatient.printItem(std::string("never sent"), Separator::endLine);
  // Frozen only after the line has been accepted, so the failure falls on sending the document in
  // finishPrintJob.
  server.freeze();
  EXPECT_EQ(errorNumberOf([&] { impatient.finishPrintJob(); }), error::systemFailure);
  server.thaw();
}

// CUPS first asks whether to wait on after a second and a quarter without an answer: from then
// on the window says that the printer is waited for, until the wait is given up.
TEST_F(CupsPrintingTest, AWaitLongerThanAMomentIsShownOnTheWindowUntilItEnds) {
  using namespace std::chrono_literals;
  const std::unique_ptr<PrinterDevice> device = cupsPrinter(2500ms);
  RecordedWait wait;
  device->watchForStop(&wait);
  device->showWaitsOn(&wait);
  PrinterChannel channel(*device);
  channel.selectPrinterType("DC");
  server.freeze();
  EXPECT_EQ(errorNumberOf([&] { channel.beginPrinterOutput(); }), error::noDefaultPrinter);
  server.thaw();
  EXPECT_EQ(wait.events, (std::vector<std::string>{"notice", "notice gone"}));
}

// The user who interrupts the program or closes its window while it waits for the server ends
// the wait at once, long before the server would be given up, and the program then ends, the
// notice of the wait taken away before the end is reported.
TEST_F(CupsPrintingTest, TheUserEndsTheWaitForAServerThatDoesNotAnswer) {
  using namespace std::chrono_literals;
  RecordedWait stop;
  stop.looksBeforeStop = 2;
  const std::unique_ptr<PrinterDevice> device = cupsPrinter(10min);
  device->watchForStop(&stop);
  device->showWaitsOn(&stop);
  PrinterChannel patient(*device);
  patient.selectPrinterType("DC");
  server.freeze();
  EXPECT_THROW(patient.beginPrinterOutput(), ProgramEnd);
  server.thaw();
  EXPECT_EQ(stop.looks, 3) << "asked every quarter of a second until the user had asked";
  EXPECT_EQ(stop.events, (std::vector<std::string>{"notice", "notice gone", "end"}));
}

}  // namespace
}  // namespace pasken
