// A whole run of pasken.exe that prints: every page of the timetable is a print job of its own
// on the default printer, drawn in the Mincho face.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/generated_report.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/win32/pasken_window.h"
#include "tests/win32/print_jobs.h"

namespace pasken {
namespace {

using namespace test;
namespace fs = std::filesystem;

TEST(PrintedRun, ThirtyPassesPrintTwoJobsInMincho) {
  ASSERT_FALSE(printJobsFolder().empty()) << "no print server: run scripts/test-windows";
  Turn printing("Pasken.PrintingTests");
  TemporaryFolder folder;
  writeFileBytes(folder.path() + "\\Satinfo.txt",
                 generatedReport("GENERATED PASS REPORT", interleavedSections(30, 3)));
  const int before = lastJobNumber();
  {
    PaskenWindow pasken(folder.path());
    ASSERT_TRUE(pasken.answerQuestions({"0", "Y", "N"}));
    EXPECT_EQ(pasken.exitStatus(), 0u);
  }
  // The program's jobs are named after its executable, pasken.exe; other tests' jobs may still come
  // in meanwhile.
  std::vector<PrintJob> jobs = jobsOnceStored([&](const std::vector<PrintJob>& stored) {
    return std::count_if(stored.begin(), stored.end(), [&](const PrintJob& job) {
             return job.number > before && job.title == "pasken";
           }) >= 2;
  });
  std::erase_if(jobs,
                [&](const PrintJob& job) { return job.number <= before || job.title != "pasken"; });
  ASSERT_EQ(jobs.size(), 2u) << "a job a page";
  for (const PrintJob& job : jobs) {
    SCOPED_TRACE(job.number);
    EXPECT_EQ(pageCount(job.pdf), 1);
    EXPECT_TRUE(embedsIpaMincho(job.pdf));
  }
  EXPECT_FALSE(fs::exists(folder.path() + "\\Pasken.txt"));
  EXPECT_EQ(fileBytes(folder.path() + "\\Satinfo.txt"), "");
}

}  // namespace
}  // namespace pasken
