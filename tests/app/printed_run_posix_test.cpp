// Whole runs of pasken that print, to a private CUPS server with a PDF printer.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/generated_report.h"
#include "app/pasken_run.h"
#include "app/timetable_expectation.h"
#include "app/transcript.h"
#include "printing/private_print_server.h"

namespace pasken {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// The AOS date and time of a row, as the PDF's text shows them.
std::string aosOf(const std::string& row) { return row.substr(16, 17); }

// Every page is a print job of its own; the last one leaves only when the program ends, after
// Pasken.txt is complete. The file carries the same rows, numbered from page 1 again.
TEST(PrintedRun, PrintsEveryPageAsAJobAndWritesTheSameTimetable) {
  PrivatePrintServer server;
  TemporaryFolder folder;
  const std::string title = "PRINTED PASS REPORT";
  const auto sections = interleavedSections(30, 3);
  writeFileBytes(folder.path() + "/Satinfo.txt", generatedReport(title, sections));

  const RunResult result = runPasken(folder.path(), "0\nY\nY\n", Printer::testServer);
  EXPECT_EQ(result.exitStatus, 0) << result.standardError;
  EXPECT_EQ(result.transcript,
            openingTranscript("0", "Y", "Y") + orderingTranscript + completionTranscript);
  const std::vector<std::string> rows = expectedRows(sections, 0);
  EXPECT_EQ(fileBytes(folder.path() + "/Pasken.txt"), expectedTimetableFile(title, rows));
  EXPECT_EQ(fileBytes(folder.path() + "/Satinfo.txt"), "");
  EXPECT_FALSE(fs::exists(folder.path() + "/work.dat"));

  const std::vector<PrivatePrintServer::Job> jobs = server.finishedJobs();
  ASSERT_EQ(jobs.size(), 2u);
  for (const PrivatePrintServer::Job& job : jobs) {
    EXPECT_TRUE(job.completed());
    EXPECT_EQ(job.title, "Pasken");
  }
  const std::string page1 = commandOutput("pdftotext -layout '" + jobs[0].pdf.string() + "' -");
  const std::string page2 = commandOutput("pdftotext -layout '" + jobs[1].pdf.string() + "' -");
  EXPECT_NE(page1.find(title + " - 1 -"), std::string::npos);
  EXPECT_NE(page1.find(aosOf(rows[28])), std::string::npos) << "row 29 on page 1";
  EXPECT_EQ(page1.find(aosOf(rows[29])), std::string::npos);
  EXPECT_NE(page2.find("- 2 -"), std::string::npos);
  EXPECT_NE(page2.find(aosOf(rows[29])), std::string::npos) << "row 30 on page 2";
}

}  // namespace
}  // namespace pasken
