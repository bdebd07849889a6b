// Two or three runs of pasken at once in one folder. Each holds its files as Windows lets a
// program hold them: a file that another run writes is not written, and a file that another run
// holds open is not deleted (error 75 at that step). No run takes another's work file, corrupts
// its timetable or consumes a report that another still reads. The runs are held at a point of
// their own (a pause for a key, or the three-second wait of a run in this process) while the
// other acts.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/folder_test.h"
#include "tests/support/generated_report.h"
#include "tests/support/posix/in_process_run.h"
#include "tests/support/posix/pasken_process.h"
#include "tests/support/report_lines.h"
#include "tests/support/timetable_expectation.h"
#include "tests/support/transcript.h"

namespace pasken {
namespace {

using namespace test;
namespace fs = std::filesystem;

const std::string pauseText = "\n中断しました PASKEN[88行] \n任意のキーを押してください";

using SharedFolder = FolderTest;

// A run in its three-second wait holds Pasken.txt (this process's run, which the other runs meet
// in the wait). A second run in the folder cannot write its own timetable over it (75 at 214). A
// third run that has the report and the work file open (held at its pause after a 1026th kept
// pass) keeps the first from deleting the work file (75 at 169): the first run has failed, and
// neither the report nor the timetable is lost. The runs that failed delete no file that another
// run still holds.
TEST_F(SharedFolder, RunsInOneFolderNeverTakeEachOthersFiles) {
  const std::string title = "SHARED FOLDER";
  const auto sections = interleavedSections(1030, 3);
  const std::string report = generatedReport(title, sections);
  const std::string timetable = expectedTimetableFile(title, expectedRows(sections, 50));
  give("Satinfo.txt", report);

  std::unique_ptr<PaskenProcess> third;
  std::string thirdsWorkFile;
  // The last line is the key for the first run's pause.
  const InProcessRun first = runInProcess(folder.path(), "50\nN\nY\n\n", [&](unsigned) {
    PaskenProcess second(folder.path(), "second", {});
    ASSERT_TRUE(second.started());
    second.type("60\nN\nY\n");
    ASSERT_TRUE(second.waitForTranscript(pauseText)) << second.transcript();
    EXPECT_EQ(second.transcript(), openingTranscript("60", "N", "Y") + orderingTranscript +
                                       "Error  75  214 \n" + hintTranscript(75) + pauseText);

    third = std::make_unique<PaskenProcess>(folder.path(), "third", PaskenProcess::Options{});
    ASSERT_TRUE(third->started());
    third->type("0\nN\nY\n");
    ASSERT_TRUE(third->waitForTranscript(pauseText)) << third->transcript();
    EXPECT_EQ(third->transcript(),
              openingTranscript("0", "N", "Y") + "Error  9  77 \n" + hintTranscript(9) + pauseText);
    thirdsWorkFile = bytes("work.dat");

    second.type("\n");
    second.endInput();
    ASSERT_TRUE(second.endsOnItsOwn());
    EXPECT_EQ(second.end().exitStatus, 1);
    EXPECT_EQ(bytes("work.dat"), thirdsWorkFile) << "the third run's work file stays as it was";
  });
  ASSERT_TRUE(third);
  EXPECT_EQ(first.waits, std::vector<unsigned>{3000});
  EXPECT_EQ(first.exitStatus, 1);
  EXPECT_EQ(first.transcript, openingTranscript("50", "N", "Y") + orderingTranscript +
                                  completionTranscript + errorLineTranscript(75, 169));
  EXPECT_EQ(bytes("work.dat"), thirdsWorkFile);

  third->type("\n");
  third->endInput();
  ASSERT_TRUE(third->endsOnItsOwn());
  EXPECT_EQ(third->end().exitStatus, 1);

  EXPECT_EQ(bytes("Pasken.txt"), timetable);
  EXPECT_EQ(bytes("Satinfo.txt"), report);
  EXPECT_FALSE(exists("work.dat"));
}

// A run that reads the report holds its work file open: a second run started meanwhile may read
// the same report, but cannot empty that work file (75 at 24), and at its end leaves it alone.
TEST_F(SharedFolder, AReadingRunKeepsItsWorkFileFromASecondRun) {
  const std::string report = reportThatStopsAtTheSecondName();
  give("Satinfo.txt", report);

  PaskenProcess first(folder.path(), "first", {});
  ASSERT_TRUE(first.started());
  first.type("10\nN\nY\n");
  ASSERT_TRUE(first.waitForTranscript(pauseText)) << first.transcript();
  const std::string firstsWorkFile = exampleRecord() + "\r\n";
  ASSERT_EQ(bytes("work.dat"), firstsWorkFile);

  PaskenProcess second(folder.path(), "second", {});
  second.type("10\nN\nY\n\n");
  second.endInput();
  ASSERT_TRUE(second.endsOnItsOwn());
  EXPECT_EQ(second.end().exitStatus, 1);
  EXPECT_EQ(second.transcript(), openingTranscript("10", "N", "Y") + errorLineTranscript(75, 24));
  EXPECT_EQ(bytes("work.dat"), firstsWorkFile);

  first.type("\n");
  first.endInput();
  ASSERT_TRUE(first.endsOnItsOwn());
  EXPECT_EQ(first.end().exitStatus, 1);
  EXPECT_EQ(first.transcript(), openingTranscript("10", "N", "Y") + errorLineTranscript(5, 36));
  EXPECT_EQ(bytes("Satinfo.txt"), report);
  EXPECT_FALSE(exists("work.dat"));
  EXPECT_FALSE(exists("Pasken.txt"));
}

}  // namespace
}  // namespace pasken
