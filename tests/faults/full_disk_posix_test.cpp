// Whole runs of pasken on a small disk that fills: while the work file is written (67 at step
// 71), and while the timetable file is written (67 at the step of the item that no longer
// fits). The run must report the error once, end with status 1, leave the pass report as it
// was and no work file, and leave the earlier Pasken.txt byte for byte as it was, with no new
// file beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/faults/small_disk.h"
#include "tests/support/generated_report.h"
#include "tests/support/posix/pasken_run.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/timetable_expectation.h"
#include "tests/support/transcript.h"

namespace pasken {
namespace {

using namespace test;
namespace fs = std::filesystem;

const std::string title = "GENERATED PASS REPORT";
const std::string answersKeepingEveryPass =
    "0\nN\nY\n\n";  // the last line is the key for the pause
constexpr int passCount = 60;
constexpr int recordLineLength = 218;  // 216 bytes and CR LF

// One item written to Pasken.txt, with the step that writes it.
struct FileItem {
  int step;
  std::string bytes;
};

// The items of the timetable file, in order, as its page marks, headings and rows are
// written: every empty line a line-break pair (two CR LF), a row in three items.
std::vector<FileItem> timetableItems(const std::vector<std::string>& rows) {
  const std::string pair = "\r\n\r\n";
  std::vector<FileItem> items;
  for (std::size_t n = 0; n < rows.size(); ++n) {
    if (n % 29 == 0) {
      const int page = static_cast<int>(n / 29) + 1;
      if (page == 1) {
        items.insert(items.end(),
                     {{267, pair}, {267, pair}, {268, title + " - 1 -\r\n"}, {269, pair}});
      } else {
        items.insert(items.end(), {{272, "\f"},
                                   {273, pair},
                                   {273, pair},
                                   {274, std::string(73, ' ') + "-"},
                                   {274, std::string(" ").append(std::to_string(page)).append(" ")},
                                   {274, "-\r\n"},
                                   {275, pair}});
      }
      items.insert(items.end(), {{232, expectedHeadingLine1() + "\r\n"},
                                 {233, expectedHeadingLine2() + "\r\n"},
                                 {234, pair}});
    }
    const std::string& row = rows[n];
    items.insert(items.end(), {{258, row.substr(0, 40)},
                               {259, row.substr(40, 17)},
                               {260, row.substr(57) + "\r\n"},
                               {261, pair}});
  }
  return items;
}

class FullDisk : public ::testing::Test {
 protected:
  static fs::path madeFolder(const fs::path& folder) {
    fs::create_directory(folder);
    return folder;
  }
  std::string bytes(const char* name) const { return fileBytes((diskFolder / name).string()); }

  // The disk of the run, with the report and the earlier timetable on it and `pages` left for
  // the program's files.
  bool prepareDisk(std::uintmax_t pages) {
    if (!disk.mounted()) return false;
    writeFileBytes((diskFolder / "Satinfo.txt").string(), report);
    writeFileBytes((diskFolder / "Pasken.txt").string(), earlierTimetable);
    disk.leaveFreePages(pages);
    return disk.freePages() == pages;
  }

  RunResult run() { return runPasken(diskFolder, answersKeepingEveryPass); }

  void expectFailedRun(const RunResult& result, const std::string& transcript) {
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.transcript, transcript);
    EXPECT_EQ(bytes("Satinfo.txt"), report);
    EXPECT_FALSE(fs::exists(diskFolder / "work.dat"));
  }

  TemporaryFolder folder;
  const fs::path diskFolder = madeFolder(fs::path(folder.path()) / "disk");
  const std::vector<GeneratedSection> sections = interleavedSections(passCount, 3);
  const std::string report = generatedReport(title, sections);
  const std::vector<std::string> rows = expectedRows(sections, 0);
  const std::string earlierTimetable = "an earlier timetable\r\n\x1A";
  SmallDisk disk{diskFolder, 64};
};

#define SKIP_WITHOUT_SMALL_DISK() \
  if (!disk.mounted()) GTEST_SKIP() << disk.whyNotMounted()

TEST_F(FullDisk, WhileTheWorkFileIsWrittenStopsTheRunAtStep71) {
  SKIP_WITHOUT_SMALL_DISK();
  ASSERT_TRUE(prepareDisk(1));
  // One page holds whole records up to the one that crosses its end.
  ASSERT_LT(SmallDisk::pageSize() / recordLineLength, std::size_t(passCount));
  const RunResult result = run();
  expectFailedRun(result, openingTranscript("0", "N", "Y") + errorLineTranscript(67, 71));
  EXPECT_EQ(bytes("Pasken.txt"), earlierTimetable);
}

// Room for the work file and then `pagesForTimetable` pages for Pasken.txt.
class TimetableRoom : public FullDisk, public ::testing::WithParamInterface<int> {};

TEST_P(TimetableRoom, WhileTheTimetableIsWrittenKeepsTheEarlierPasken_txt) {
  SKIP_WITHOUT_SMALL_DISK();
  const std::uintmax_t room = GetParam();
  const std::uintmax_t workFilePages = SmallDisk::pagesFor(passCount * recordLineLength + 1);
  ASSERT_TRUE(prepareDisk(workFilePages + room));

  // The first item that no longer fits.
  std::size_t written = 0;
  int failingStep = 0;
  for (const FileItem& item : timetableItems(rows)) {
    if (written + item.bytes.size() > room * SmallDisk::pageSize()) {
      failingStep = item.step;
      break;
    }
    written += item.bytes.size();
  }
  ASSERT_NE(failingStep, 0) << "the timetable fits the room";

  const RunResult result = run();
  expectFailedRun(result, openingTranscript("0", "N", "Y") + orderingTranscript +
                              errorLineTranscript(67, failingStep));
  EXPECT_EQ(bytes("Pasken.txt"), earlierTimetable);
  EXPECT_EQ(namesIn(diskFolder.string()),
            (std::vector<std::string>{"Pasken.txt", "Satinfo.txt", "filler"}));
}

// No room at all: the first item of the page mark fails; one page: the disk fills on page 2.
INSTANTIATE_TEST_SUITE_P(Pages, TimetableRoom, ::testing::Values(0, 1),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace pasken
