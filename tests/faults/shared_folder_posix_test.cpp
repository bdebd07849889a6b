// Two runs of pasken at once in one folder, and a new pass report put in place while a run works.
// A run holds its pass report from its opening (step 22) to its end, as Windows lets a program
// hold a file that others may only read: a second run started at any moment of the first is
// refused there (75 at 22) and changes nothing, and the first ends exactly as it would alone.
// A run empties only the report that it read. The runs are held at a point of their own (a pause
// for a key, a print server that does not answer, the three-second wait of a run in this
// process) while the other acts.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/support/folder_test.h"
#include "tests/support/generated_report.h"
#include "tests/support/posix/in_process_run.h"
#include "tests/support/posix/pasken_process.h"
#include "tests/support/posix/private_print_server.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/timetable_expectation.h"
#include "tests/support/transcript.h"

namespace pasken {
namespace {

using namespace test;
namespace fs = std::filesystem;

const std::string pauseText = "\n中断しました PASKEN[88行] \n任意のキーを押してください";

class SharedFolder : public FolderTest {
 protected:
  // Every file of the folder with its bytes.
  std::map<std::string, std::string> folderContent() const {
    std::map<std::string, std::string> content;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
      const std::string name = entry.path().filename().string();
      content[name] = bytes(name);
    }
    return content;
  }

  // A second run that asks for the timetable file and would empty the report: refused at the
  // report's opening, it touches no file of the folder (no work file, no Pasken.txt).
  void expectSecondRunRefused() {
    const auto before = folderContent();
    PaskenProcess second(folder.path(), "second", {});
    ASSERT_TRUE(second.started());
    second.type("0\nN\nY\n\n");
    second.endInput();
    ASSERT_TRUE(second.endsOnItsOwn());
    EXPECT_EQ(second.end().exitStatus, 1);
    EXPECT_EQ(second.transcript(), openingTranscript("0", "N", "Y") + errorLineTranscript(75, 22));
    EXPECT_EQ(folderContent(), before) << "the second run changed the folder";
  }
};

TEST_F(SharedFolder, ASecondRunIsRefusedAtEveryMomentOfTheFirst) {
  const std::string title = "SHARED FOLDER";
  const auto bigSections = interleavedSections(1030, 3);
  const auto sections = interleavedSections(30, 3);
  const std::string timetable = expectedTimetableFile(title, expectedRows(sections, 0));

  {
    SCOPED_TRACE("at its pause while it reads a big report (a 1026th kept pass)");
    const std::string report = generatedReport(title, bigSections);
    give("Satinfo.txt", report);
    PaskenProcess first(folder.path(), "first", {});
    ASSERT_TRUE(first.started());
    first.type("0\nN\nY\n");
    ASSERT_TRUE(first.waitForTranscript(pauseText)) << first.transcript();
    ASSERT_TRUE(exists("work.dat"));
    expectSecondRunRefused();
    first.type("\n");
    first.endInput();
    ASSERT_TRUE(first.endsOnItsOwn());
    EXPECT_EQ(first.end().exitStatus, 1);
    EXPECT_EQ(first.transcript(), openingTranscript("0", "N", "Y") + errorLineTranscript(9, 77));
    EXPECT_EQ(bytes("Satinfo.txt"), report);
    EXPECT_FALSE(exists("work.dat"));
    EXPECT_FALSE(exists("Pasken.txt"));
  }
  {
    SCOPED_TRACE("sorted, while it prints to a print server that does not answer");
    const std::string report = generatedReport(title, sections);
    give("Satinfo.txt", report);
    PrivatePrintServer server;
    server.freeze();
    PaskenProcess first(folder.path(), "first",
                        {.printer = Printer::testServer, .wrapper = {}, .outputToNowhere = false});
    ASSERT_TRUE(first.started());
    first.type("0\nY\nN\n");
    ASSERT_TRUE(first.waitForTranscript(orderingTranscript)) << first.transcript();
    // Past the ordering, the program sleeps only while it waits for the server.
    ASSERT_TRUE(first.waitUntilSleeping());
    expectSecondRunRefused();
    server.thaw();
    first.endInput();
    ASSERT_TRUE(first.endsOnItsOwn());
    EXPECT_EQ(first.end().exitStatus, 0);
    EXPECT_EQ(first.transcript(), openingTranscript("0", "Y", "N") + orderingTranscript);
    const auto jobs = server.finishedJobs();
    ASSERT_EQ(jobs.size(), 2u) << "30 rows, two pages";
    for (const auto& job : jobs) EXPECT_TRUE(job.completed()) << job.title;
    EXPECT_EQ(bytes("Satinfo.txt"), "");
    EXPECT_FALSE(exists("work.dat"));
    EXPECT_FALSE(exists("Pasken.txt"));
  }
  {
    SCOPED_TRACE("during its three-second wait, the timetable file written");
    give("Satinfo.txt", generatedReport(title, sections));
    const InProcessRun first =
        runInProcess(folder.path(), "0\nN\nY\n", [&](unsigned) { expectSecondRunRefused(); });
    EXPECT_EQ(first.waits, std::vector<unsigned>{3000});
    EXPECT_EQ(first.exitStatus, 0);
    EXPECT_EQ(first.transcript,
              openingTranscript("0", "N", "Y") + orderingTranscript + completionTranscript);
    EXPECT_EQ(bytes("Pasken.txt"), timetable);
    EXPECT_EQ(bytes("Satinfo.txt"), "");
    EXPECT_FALSE(exists("work.dat"));
  }
}

// A new report that the tracking program (or pasken-report) puts in place while a run works is
// a report that nobody has read: the run leaves it as it is and says so, its timetable stands,
// and it ends with status 1, whether the new report was renamed over the old one or written into
// it anew.
TEST_F(SharedFolder, AReportPutInPlaceDuringTheRunIsKept) {
  const std::string title = "REPLACED";
  const auto sections = interleavedSections(12, 2);
  const std::string newReport = generatedReport("NEW REPORT", interleavedSections(5, 1));
  const struct {
    const char* how;
    std::function<void(const std::string& path, const std::string& bytes)> put;
  } cases[] = {
      {"renamed over it",
       [](const std::string& path, const std::string& bytes) {
         const std::string newFile = path + ".new";
         writeFileBytes(newFile, bytes);
         fs::rename(newFile, path);
       }},
      {"written into it anew",
       [](const std::string& path, const std::string& bytes) {
         const int file = ::open(path.c_str(), O_WRONLY | O_TRUNC);
         ASSERT_GE(file, 0);
         ASSERT_EQ(::write(file, bytes.data(), bytes.size()), ssize_t(bytes.size()));
         ::close(file);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    give("Satinfo.txt", generatedReport(title, sections));
    const InProcessRun run = runInProcess(folder.path(), "0\nN\nY\n",
                                          [&](unsigned) { c.put(path("Satinfo.txt"), newReport); });
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.transcript, openingTranscript("0", "N", "Y") + orderingTranscript +
                                  completionTranscript + reportReplacedTranscript);
    EXPECT_EQ(bytes("Satinfo.txt"), newReport);
    EXPECT_EQ(bytes("Pasken.txt"), expectedTimetableFile(title, expectedRows(sections, 0)));
    EXPECT_FALSE(exists("work.dat"));
  }
}

}  // namespace
}  // namespace pasken
