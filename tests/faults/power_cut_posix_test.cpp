// The power cut during and after a complete run of pasken, on file systems that lose what had
// not reached the disk: ext4 mounted with noauto_da_alloc (which, like most file systems, writes
// nothing of a file of its own accord when it is renamed over another) and XFS. The disk is
// shut down at moments that the test sees come, the machine starts again, and then the report
// is never missing nor cut, the timetable is the earlier one or the whole new one, and an empty
// report means that the new timetable is on the disk.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <tuple>

#include "tests/faults/loop_disk.h"
#include "tests/support/case_names.h"
#include "tests/support/folder_test.h"
#include "tests/support/posix/pasken_process.h"
#include "tests/support/posix/shell_command.h"
#include "tests/support/posix/system_call_trace.h"
#include "tests/support/realistic_report.h"
#include "tests/support/timetable_expectation.h"
#include "tests/support/transcript.h"

namespace pasken {
namespace {

using namespace test;
namespace fs = std::filesystem;

struct FileSystem {
  const char* type;
  const char* options;
  int megabytes;  // of a sparse image: only what is written takes room
};

// xfsprogs makes no XFS under 300 MB (from 5.19 on); ext4 takes a small one.
const FileSystem fileSystems[] = {{"ext4", "noauto_da_alloc", 32}, {"xfs", "", 300}};

// What a file is after the power cut: as it was before the run, as the run leaves it, or
// either of the two whole.
enum class Left { asBefore, asAfter, either };

enum class Cut {
  atTheFirstQuestion,     // before any answer
  atTheCompletionLine,    // the timetable in place, the three-second wait begun
  atTheTimetableRename,   // the new Pasken.txt renamed into place, the folder not yet flushed
  atTheReportTruncation,  // Satinfo.txt truncated, not yet flushed
  afterTheEnd,            // the program has ended, and nothing has flushed the disk since
};

struct Moment {
  const char* name;
  Cut cut;
  Left report;
  Left timetable;
};

const Moment moments[] = {
    {"at_the_first_question", Cut::atTheFirstQuestion, Left::asBefore, Left::asBefore},
    // The completion line says that the timetable is there: it is on the disk.
    {"at_the_completion_line", Cut::atTheCompletionLine, Left::asBefore, Left::asAfter},
    {"at_the_timetable_rename", Cut::atTheTimetableRename, Left::asBefore, Left::either},
    // The report is emptied only once the timetable is on the disk.
    {"at_the_report_truncation", Cut::atTheReportTruncation, Left::either, Left::asAfter},
    // A program that has ended has put all of its work on the disk.
    {"after_the_end", Cut::afterTheEnd, Left::asAfter, Left::asAfter},
};

// The renames and truncations of the run are held for a second after they are made, before
// the program goes on: the moment just after one, which the test sees come through inotify,
// lasts long enough for the power to be cut in it.
std::vector<std::string> holdingRenamesAndTruncations() {
  const std::string calls = "rename,renameat,renameat2,ftruncate";
  std::vector<std::string> words = underStrace("/dev/null", calls);
  words.insert(words.end(), {"-e", "inject=" + calls + ":delay_exit=1000000"});
  return words;
}

// The changes of the names in a folder, as inotify tells them.
class FolderWatch {
 public:
  explicit FolderWatch(const fs::path& folder)
      : descriptor_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (descriptor_ >= 0) ::inotify_add_watch(descriptor_, folder.c_str(), IN_MOVED_TO | IN_MODIFY);
  }
  ~FolderWatch() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // Waits until `name` is changed by one of `events`; false when `process` ends first, or a
  // generous while passes.
  bool waitFor(std::uint32_t events, const std::string& name, const PaskenProcess& process) {
    using namespace std::chrono_literals;
    const auto giveUp = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < giveUp) {
      pollfd ready = {descriptor_, POLLIN, 0};
      const bool ended = processState(process.pid()) == 'Z';
      if (::poll(&ready, 1, 10) > 0) {
        alignas(inotify_event) char buffer[4096];
        const ssize_t got = ::read(descriptor_, buffer, sizeof buffer);
        for (ssize_t at = 0; at < got;) {
          const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
          if ((event->mask & events) && event->len > 0 && name == event->name) return true;
          at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
      } else if (ended) {
        return false;
      }
    }
    return false;
  }

 private:
  int descriptor_;
};

class PowerCut : public FolderTest,
                 public ::testing::WithParamInterface<std::tuple<FileSystem, Moment>> {};

TEST_P(PowerCut, LeavesTheReportOrTheTimetableOnTheDisk) {
  const auto& [fileSystem, moment] = GetParam();
  if (runCommand("command -v strace").exitStatus != 0)
    GTEST_SKIP() << "strace is not installed (scripts/debian-packages names it)";
  const fs::path disk = path("disk");
  fs::create_directory(disk);
  LoopDisk loop(disk, fileSystem.type, fileSystem.options, fileSystem.megabytes);
  if (!loop.mounted()) GTEST_SKIP() << loop.whyNotMounted();

  const std::string report = fileBytes(data + "/satinfo-2digit.txt");
  const std::string timetable = expectedTimetableFile(
      reportLines(report)[0], expectedRows("passes-10sats-2days.tsv", report, 10));
  const std::string earlierTimetable = "AN EARLIER TIMETABLE\r\n\x1A";
  writeFileBytes((disk / "Satinfo.txt").string(), report);
  writeFileBytes((disk / "Pasken.txt").string(), earlierTimetable);
  ASSERT_TRUE(loop.flush());

  FolderWatch watch(disk);
  {
    PaskenProcess::Options options;
    options.wrapper = holdingRenamesAndTruncations();
    PaskenProcess pasken(disk, moment.name, options);
    ASSERT_TRUE(pasken.started());
    ASSERT_TRUE(pasken.waitForTranscript("無視する最大仰角の値は ?")) << pasken.transcript();
    if (moment.cut != Cut::atTheFirstQuestion) pasken.type("10\nN\nY\n");
    switch (moment.cut) {
      case Cut::atTheFirstQuestion:
        break;
      case Cut::atTheCompletionLine:
        EXPECT_TRUE(pasken.waitForTranscript(completionTranscript)) << pasken.transcript();
        break;
      case Cut::atTheTimetableRename:
        EXPECT_TRUE(watch.waitFor(IN_MOVED_TO, "Pasken.txt", pasken))
            << "no new Pasken.txt was renamed into place";
        break;
      case Cut::atTheReportTruncation:
        EXPECT_TRUE(watch.waitFor(IN_MODIFY, "Satinfo.txt", pasken))
            << "Satinfo.txt was not truncated";
        break;
      case Cut::afterTheEnd:
        EXPECT_EQ(pasken.wait().exitStatus, 0) << pasken.transcript();
        break;
    }
    ASSERT_TRUE(loop.cutPower()) << loop.why();
    // What the program does on a disk that has gone is its own affair; it must end.
    pasken.endInput();
    EXPECT_TRUE(pasken.endsOnItsOwn());
  }
  ASSERT_TRUE(loop.restart()) << loop.why();

  ASSERT_TRUE(fs::exists(disk / "Satinfo.txt")) << "the report is never missing";
  const std::string reportLeft = fileBytes((disk / "Satinfo.txt").string());
  const std::string timetableLeft =
      fs::exists(disk / "Pasken.txt") ? fileBytes((disk / "Pasken.txt").string()) : "(none)";
  const bool reportWhole = reportLeft == report;
  const bool reportEmpty = reportLeft.empty();
  const bool timetableEarlier = timetableLeft == earlierTimetable;
  const bool timetableNew = timetableLeft == timetable;
  EXPECT_TRUE(reportWhole || reportEmpty)
      << "the report whole or empty, not " << reportLeft.size() << " bytes";
  EXPECT_TRUE(timetableEarlier || timetableNew)
      << "Pasken.txt the earlier timetable or the whole new one, not " << timetableLeft.size()
      << " bytes";
  if (reportEmpty) {
    EXPECT_TRUE(timetableNew) << "an empty report, and no timetable on the disk";
  }
  if (moment.report != Left::either) {
    EXPECT_TRUE(moment.report == Left::asBefore ? reportWhole : reportEmpty)
        << "the report is " << reportLeft.size() << " bytes";
  }
  if (moment.timetable != Left::either) {
    EXPECT_TRUE(moment.timetable == Left::asBefore ? timetableEarlier : timetableNew)
        << "Pasken.txt is " << timetableLeft.size() << " bytes";
  }
}

INSTANTIATE_TEST_SUITE_P(FileSystems, PowerCut,
                         ::testing::Combine(::testing::ValuesIn(fileSystems),
                                            ::testing::ValuesIn(moments)),
                         [](const ::testing::TestParamInfo<std::tuple<FileSystem, Moment>>& info) {
                           return caseName(std::string(std::get<0>(info.param).type) + "_" +
                                           std::get<1>(info.param).name);
                         });

}  // namespace
}  // namespace pasken
