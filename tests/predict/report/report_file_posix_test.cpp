// The report is a user's file: whatever -o names, a read-only report, a report that a pasken
// run holds open, runs started together and a signal during the final write never cost the
// user a file or report a failure as success.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "channels/files/file_mode.h"
#include "channels/files/file_system.h"
#include "tests/predict/fixture_reports.h"
#include "tests/predict/report_runs.h"
#include "tests/support/case_names.h"
#include "tests/support/posix/private_device.h"
#include "tests/support/temporary_folder.h"

// Checks what pasken-report does to the files in its way, using real links, pipes, devices,
// permissions and locks. The tests of targets and of a held report run it inside this process
// through runReport and compare status, messages and folder contents. Those of simultaneous runs
// and of signals start the real program with startPaskenReport and collect it with waitFor. Files
// are named relative to the current folder, so a TemporaryFolder has to stand before the first one
// is written. Afterwards namesIn shows a leftover file or a lost link, and isReport whether the
// bytes are a report.
extern char** environ;

namespace pasken::predict {
namespace {

namespace fs = std::filesystem;
using test::fileBytes;
using test::ReportRun;
using test::runReport;
using test::writeFileBytes;

const std::string elements = test::elementData + "/tle-10sats-2018-01.txt";
// Has to stay below `elements`, which it copies: objects at namespace scope are initialised in the
// order of their definitions.
const std::vector<std::string> tenSatellites = {"--station=Tokyo,35.68,139.77,40",
                                                "--start=2018-01-21 00:00", elements};

// The case's own options go after the element file, so the parser has to take options behind file
// names too.
ReportRun runInProcess(std::vector<std::string> arguments, const std::vector<std::string>& more) {
  arguments.insert(arguments.end(), more.begin(), more.end());
  return runReport(arguments);
}

// The heading has to be at offset 0 and the sections have to number ten, one for each satellite in
// `elements`, so an empty file or one with sections missing is no report.
bool isReport(const std::string& bytes) {
  return bytes.rfind("SATELLITE PASS REPORT  ", 0) == 0 &&
         test::sectionsOfReport(bytes).size() == 10;
}

// The names of the folder `folder`, sorted, with a '@' after a symbolic link.
std::string namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // Asks about the entry itself, not what it points to, so a link that was replaced by a plain
    // file loses its '@' and the comparison fails.
    names.push_back(entry.path().filename().string() + (entry.is_symlink() ? "@" : ""));
  }
  // A directory is listed in no particular order. Sorting is by bytes, capitals first, which is
  // why "Satinfo.txt@" comes before "real.txt" in the expectations.
  std::sort(names.begin(), names.end());
  std::string joined;
  // The space goes in only once something stands before it, so an empty folder gives "" and one
  // file gives its bare name.
  for (const std::string& name : names) joined += (joined.empty() ? "" : " ") + name;
  return joined;
}

// One case: `prepare` sets up the scratch folder, `options` are added to the ten-satellite command
// line, and `check` looks at what the run left behind.
struct Target {
  const char* what;
  std::function<void()> prepare;
  std::vector<std::string> options;
  int status;
  // The whole of standard error, compared exactly; "" demands a silent run.
  std::string errors;
  // Is given the run because a report sent to standard output can be seen only there.
  std::function<void(const ReportRun&)> check;
};

class ReportTargets : public ::testing::TestWithParam<Target> {};

TEST_P(ReportTargets, AreWrittenOnlyWhereAUsersFileMayBe) {
  test::TemporaryFolder folder;
  GetParam().prepare();
  // A GTEST_SKIP inside `prepare` returns from that lambda alone. Without this line the test would
  // go on without its device.
  if (IsSkipped()) return;
  const ReportRun run = runInProcess(tenSatellites, GetParam().options);
  EXPECT_EQ(run.status, GetParam().status) << run.errors;
  EXPECT_EQ(run.errors, GetParam().errors);
  // A refused run must not have let part of a report out on standard output.
  if (GetParam().status != 0) {
    EXPECT_EQ(run.output, "");
  }
  GetParam().check(run);
}

// ASSERT_EQ needs a function returning void, and its failure ends only this helper; the calling
// case carries on with the failure recorded.
void makeFifo(const char* name) { ASSERT_EQ(::mkfifo(name, 0644), 0); }

// lstat does not follow links, so a link shows as a link and not as its target. A name that is not
// there gives 0, which matches neither S_ISFIFO nor S_ISCHR.
mode_t modeOf(const char* name) {
  struct stat status;
  return ::lstat(name, &status) == 0 ? status.st_mode : 0;
}

// Begins with a space because each case puts the program's name and the target's name in front of
// it.
const std::string refusedNonFile =
    " is not a regular file (a pipe or a device); the report goes to a regular file, or with -o "
    "- to standard output\n";

// The cases with status 0 check that the report arrived at the end of the links and that the links
// are still links; those with 73 check that what stood there is unchanged. Several of the refused
// cases pass --force, which lifts only the refusal of a report not read yet.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportTargets,
    ::testing::Values(
        Target{"standard output",
               [] {},
               {"-o", "-"},
               0,
               "",
               [](const ReportRun& run) {
                 EXPECT_TRUE(isReport(run.output));
                 // Nothing under the default name either: "-" replaces the file and does not add
                 // to it.
                 EXPECT_EQ(namesIn("."), "");
               }},
        Target{"a link to an empty report",
               [] {
                 writeFileBytes("real.txt", "");
                 fs::create_symlink("real.txt", "Satinfo.txt");
               },
               {},
               0,
               "",
               [](const ReportRun&) {
                 EXPECT_TRUE(isReport(fileBytes("real.txt")));
                 // Writing a new file over the name Satinfo.txt itself would destroy the link and
                 // leave real.txt empty.
                 EXPECT_EQ(fs::read_symlink("Satinfo.txt"), "real.txt");
                 EXPECT_EQ(namesIn("."), "Satinfo.txt@ real.txt");
               }},
        Target{"links to another folder",
               [] {
                 fs::create_directories("reports/today");
                 fs::create_directory("links");
                 // A link's text is resolved from the folder that holds the link, not from the
                 // current one: links/report.txt leads to reports/link.txt, and that to
                 // reports/today/Satinfo.txt.
                 fs::create_symlink("../reports/link.txt", "links/report.txt");
                 fs::create_symlink("today/Satinfo.txt", "reports/link.txt");
               },
               {"-o", "links/report.txt"},
               0,
               "",
               [](const ReportRun&) {
                 EXPECT_TRUE(isReport(fileBytes("reports/today/Satinfo.txt")));
                 // The three folders on the way are each listed, since a leftover could lie beside
                 // either link or beside the final file.
                 EXPECT_EQ(namesIn("reports"), "link.txt@ today");
                 EXPECT_EQ(namesIn("reports/today"), "Satinfo.txt");
                 EXPECT_EQ(namesIn("links"), "report.txt@");
               }},
        Target{"a link to a report not read yet",
               [] {
                 writeFileBytes("real.txt", "unread\r\n");
                 fs::create_symlink("real.txt", "Satinfo.txt");
               },
               {},
               73,
               "pasken-report: Satinfo.txt holds a report that Pasken has not read yet; --force "
               "replaces it\n",
               [](const ReportRun&) {
                 EXPECT_EQ(fileBytes("real.txt"), "unread\r\n");
                 EXPECT_EQ(namesIn("."), "Satinfo.txt@ real.txt");
               }},
        Target{"a link to no file yet",
               [] { fs::create_symlink("new.txt", "Satinfo.txt"); },
               {},
               0,
               "",
               [](const ReportRun&) {
                 // A link whose target is missing counts as a place for a new report: the target
                 // is created and the link stays.
                 EXPECT_TRUE(isReport(fileBytes("new.txt")));
                 EXPECT_EQ(namesIn("."), "Satinfo.txt@ new.txt");
               }},
        Target{"a pipe",
               [] { makeFifo("Satinfo.txt"); },
               {"--force"},
               73,
               "pasken-report: Satinfo.txt" + refusedNonFile,
               [](const ReportRun&) { EXPECT_TRUE(S_ISFIFO(modeOf("Satinfo.txt"))); }},
        Target{"a link to a pipe",
               [] {
                 makeFifo("pipe");
                 fs::create_symlink("pipe", "report.txt");
               },
               {"-o", "report.txt"},
               73,
               "pasken-report: report.txt" + refusedNonFile,
               [](const ReportRun&) {
                 EXPECT_TRUE(S_ISFIFO(modeOf("pipe")));
                 EXPECT_EQ(namesIn("."), "pipe report.txt@");
               }},
        Target{"a device",
               [] {
                 // The helper returns the reason when it could not make the device, and "" when it
                 // could.
                 const std::string refused = test::makePrivateNullDevice("device");
                 if (!refused.empty()) GTEST_SKIP() << refused;
               },
               {"-o", "device", "--force"},
               73,
               "pasken-report: device" + refusedNonFile,
               [](const ReportRun&) {
                 EXPECT_TRUE(S_ISCHR(modeOf("device")));
                 EXPECT_EQ(namesIn("."), "device");
               }},
        Target{"a folder",
               [] { fs::create_directory("Satinfo.txt"); },
               {"--force"},
               73,
               "pasken-report: Satinfo.txt is a folder\n",
               [](const ReportRun&) { EXPECT_TRUE(fs::is_empty("Satinfo.txt")); }},
        // No write bit: refused to everybody, root included, as pasken refuses to empty it.
        Target{"a read-only empty report",
               [] {
                 writeFileBytes("Satinfo.txt", "");
                 fs::permissions("Satinfo.txt", fs::perms(0444));
               },
               {},
               73,
               "pasken-report: Satinfo.txt is read-only; no report replaces it\n",
               [](const ReportRun&) {
                 EXPECT_EQ(fileBytes("Satinfo.txt"), "");
                 // The mask drops the file type bits that lstat puts in the same number and leaves
                 // the permissions to compare with 0444.
                 EXPECT_EQ(modeOf("Satinfo.txt") & 07777, 0444u);
               }},
        Target{"a read-only report, forced",
               [] {
                 writeFileBytes("Satinfo.txt", "kept\r\n");
                 fs::permissions("Satinfo.txt", fs::perms(0400));
               },
               {"--force"},
               73,
               "pasken-report: Satinfo.txt is read-only; no report replaces it\n",
               [](const ReportRun&) {
                 EXPECT_EQ(fileBytes("Satinfo.txt"), "kept\r\n");
                 // Replacing the file by a new one would show here as other permissions, even if
                 // the bytes agreed.
                 EXPECT_EQ(modeOf("Satinfo.txt") & 07777, 0400u);
                 EXPECT_EQ(namesIn("."), "Satinfo.txt");
               }}),
    [](const auto& info) { return test::caseName(info.param.what); });

// The report held as a pasken run holds it from its opening to its end: through the file
// channels' own opening of the file. Being read is the refusal, before the question whether a
// report that is not empty has been read, with or without --force.
TEST(ReportFile, IsNeverReplacedWhileAPaskenRunHoldsIt) {
  test::TemporaryFolder folder;
  const std::string held =
      "pasken-report: Satinfo.txt is being read by a run of pasken; no report replaces it "
      "meanwhile\n";
  // Empty and unread, each with and without --force: four rounds that must give the same refusal
  // while the file is held.
  for (const auto& [content, force] :
       {std::pair{"", false}, {"", true}, {"being read\r\n", false}, {"being read\r\n", true}}) {
    // Written afresh in each round, because the round before may have left a report here.
    writeFileBytes("Satinfo.txt", content);
    {
      // Held until the closing brace of this block, where the destructor lets go; the second run
      // of the round must come after that brace.
      SystemFile holding(fullPathOf("Satinfo.txt"), FileMode::hold, shareRead);
      const ReportRun run = runInProcess(
          tenSatellites, force ? std::vector<std::string>{"--force"} : std::vector<std::string>{});
      EXPECT_EQ(run.status, 73) << content << force;
      EXPECT_EQ(run.errors, held);
      EXPECT_EQ(fileBytes("Satinfo.txt"), content);
      EXPECT_EQ(namesIn("."), "Satinfo.txt");
    }
    // Once the run has closed it, the report is replaced as ever: an empty one, or one not
    // read yet when forced.
    const ReportRun run = runInProcess(
        tenSatellites, force ? std::vector<std::string>{"--force"} : std::vector<std::string>{});
    // Of the four rounds only "being read" without --force is still refused after the release, now
    // with the message about an unread report.
    if (!force && !std::string_view(content).empty()) {
      EXPECT_EQ(run.status, 73);
      EXPECT_EQ(run.errors,
                "pasken-report: Satinfo.txt holds a report that Pasken has not read yet; --force "
                "replaces it\n");
      EXPECT_EQ(fileBytes("Satinfo.txt"), content);
    } else {
      EXPECT_EQ(run.status, 0) << run.errors;
      EXPECT_TRUE(isReport(fileBytes("Satinfo.txt")));
    }
  }
}

// pasken-report itself in the current folder, its output and errors thrown away; its standard
// input is `input` when given.
pid_t startPaskenReport(const std::vector<std::string>& arguments, int input = -1) {
  std::vector<std::string> command = {PASKEN_REPORT_EXECUTABLE};
  command.insert(command.end(), arguments.begin(), arguments.end());
  // These pointers lead into the strings of `command`, which must not change or go away before
  // posix_spawn has returned.
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy on descriptor 0 stays open in the new program although the original is close-on-exec.
  // With -1 the program keeps this process's standard input.
  if (input >= 0) posix_spawn_file_actions_adddup2(&actions, input, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signals;
  sigemptyset(&signals);
  // The set is copied into the attributes while still empty, so the program starts with no signal
  // blocked; only then is the same variable filled for the next use.
  posix_spawnattr_setsigmask(&attributes, &signals);
  // A signal ignored here would stay ignored in the started program, and the signal test would
  // then wait for a death that does not come.
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  // Without these flags posix_spawn disregards both sets.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  const int started = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  EXPECT_EQ(started, 0);
  return pid;
}

// Returns the raw status, to be read with WIFEXITED, WIFSIGNALED and their kin. A wait broken off
// by a signal is taken up again.
int waitFor(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

// The runs read their element sets from pipes that are closed one right after the other, so
// that they come to their reports together.
TEST(ReportFile, OfTwelveRunsStartedTogetherOneWritesTheReport) {
  test::TemporaryFolder folder;
  const std::string sets = fileBytes(elements);
  std::vector<pid_t> runs;
  std::vector<int> pipes;
  for (int i = 0; i < 12; ++i) {
    int ends[2];
    // Close-on-exec keeps later runs from inheriting the writing ends of earlier ones; a run sees
    // the end of its input only when no process holds that end open.
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    runs.push_back(startPaskenReport(
        {"--station=Tokyo,35.68,139.77,40", "--start=2018-01-21 00:00", "--days=1", "-"}, ends[0]));
    ::close(ends[0]);
    pipes.push_back(ends[1]);
  }
  for (int end : pipes) {
    // Each run gets its complete sets here but still waits for the end of input, so none can go on
    // to its report yet.
    ASSERT_EQ(::write(end, sets.data(), sets.size()), static_cast<ssize_t>(sets.size()));
  }
  // This is the starting shot: the twelve runs see their input end within moments of each other.
  for (int end : pipes) ::close(end);
  int written = 0, refused = 0;
  for (pid_t pid : runs) {
    const int status = waitFor(pid);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 0) ++written;
    if (WEXITSTATUS(status) == 73) ++refused;
  }
  // Two successes would mean that one run replaced the unread report of another and told its user
  // that all was well.
  EXPECT_EQ(written, 1);
  EXPECT_EQ(refused, 11) << "the others find the report not read yet";
  EXPECT_TRUE(isReport(fileBytes("Satinfo.txt")));
  EXPECT_EQ(namesIn("."), "Satinfo.txt");
}

// Whether the process `pid` waits for a flock, as /proc/locks shows it ("-> FLOCK ... PID").
bool waitsForAFlock(pid_t pid) {
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);) {
    std::istringstream fields(line);
    std::string number, arrow, kind, advisory, mode;
    long owner = 0;
    // A waiting entry reads like "1: -> FLOCK ADVISORY WRITE 1234". A holder's entry has no arrow,
    // so its words move one place forward, `arrow` becomes "FLOCK" and the comparison below fails.
    fields >> number >> arrow >> kind >> advisory >> mode >> owner;
    if (arrow == "->" && kind == "FLOCK" && owner == pid) return true;
  }
  return false;
}

// The run is made to meet the signal while it puts the report in place: the test holds the
// report's gate, the run waits there with its replacement begun, and the signal comes then.
class SignalDuringTheFinalWrite : public ::testing::TestWithParam<int> {};

TEST_P(SignalDuringTheFinalWrite, LeavesNoNewFileBeside) {
  test::TemporaryFolder folder;
  // Empty, so that the run is not turned away for an unread report before it reaches the gate.
  writeFileBytes("Satinfo.txt", "");
  // Close-on-exec matters: a flock belongs to the open file, and a copy inherited by the run would
  // keep the lock after the close below.
  const int gate = ::open("Satinfo.txt", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(gate, 0);
  // Taken before the run starts, which could otherwise pass the gate before the test holds it.
  ASSERT_EQ(::flock(gate, LOCK_EX), 0);
  const pid_t run = startPaskenReport(tenSatellites);
  bool waiting = false;
  // Looks every 10 ms, at most 3000 times, so it gives up after about 30 seconds.
  for (int look = 0; look < 3000 && !(waiting = waitsForAFlock(run)); ++look) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(waiting) << "the run never came to the report's gate";
  ::kill(run, GetParam());
  ::close(gate);
  const int status = waitFor(run);
  // The run must die of the signal itself, as a shell expects; an ordinary exit, even with an
  // error status, fails here.
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), GetParam());
  // The replacement was finished before the signal took effect: the report is whole.
  EXPECT_EQ(namesIn("."), "Satinfo.txt");
  EXPECT_TRUE(isReport(fileBytes("Satinfo.txt")));
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalDuringTheFinalWrite,
                         ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) { return test::caseName(strsignal(info.param)); });

}  // namespace
}  // namespace pasken::predict
