// File channels on what only Linux shows: symbolic links, device files, names longer than a
// Linux folder allows, and conditions made in a child process (fewer rights, private mounts,
// a lower limit of open files).
#include "channels/files/file_channels.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "channels/errors/error_numbers.h"
#include "channels/errors/runtime_error.h"
#include "tests/support/file_channels_fixture.h"
#include "tests/support/posix/private_device.h"

namespace pasken {
namespace {

using test::eof;
using test::errorNumberOf;
using test::fileBytes;
using test::FileChannelsTest;
using test::writeFileBytes;

TEST_F(FileChannelsTest, NameOf260BytesIsAccepted) {
  // Folders keep every part of the name within what the system allows.
  const std::string part(99, 'p');
  std::filesystem::create_directories(part + "/" + part);
  const std::string name = part + "/" + part + "/" + std::string(260 - 2 * 100, 'f');
  ASSERT_EQ(name.size(), 260u);
  files.openFile(name, FileMode::output, shareRead, 1);
  files.closeChannels({1});
  EXPECT_EQ(fileBytes(name), eof);
  files.deleteFile(name);
  EXPECT_FALSE(std::filesystem::exists(name));
}

TEST_F(FileChannelsTest, APartLongerThanTheSystemAllowsRaises55) {
  EXPECT_EQ(errorNumberOf([&] {
              files.openFile(std::string(256, 'l'), FileMode::output, shareReadWrite, 1);
            }),
            error::badFileName);
  EXPECT_EQ(errorNumberOf([&] { files.fileLength(1); }), error::channelNotOpen) << "left free";
}

TEST_F(FileChannelsTest, DeletingADeviceRaises55) {
  const std::string refused = test::makePrivateNullDevice("null");
  if (!refused.empty()) GTEST_SKIP() << refused;
  EXPECT_EQ(errorNumberOf([&] { files.deleteFile("null"); }), error::badFileName);
  EXPECT_TRUE(std::filesystem::is_character_file("null"));
}

TEST_F(FileChannelsTest, DeletingAFileOpenOnAnyChannelRaises52) {
  std::filesystem::create_directory("sub");
  std::filesystem::create_directory_symlink(folder.path(), "link");
  files.openFile("work.dat", FileMode::output, shareRead, 2);
  openInput("report");
  // Every spelling of an open file names the same full path; the file stays.
  const std::string names[] = {
      "work.dat", "./work.dat", "sub/../work.dat", "link/work.dat", folder.path() + "/work.dat",
      "in.txt",   "link/in.txt"};
  for (const std::string& name : names) {
    EXPECT_EQ(errorNumberOf([&] { files.deleteFile(name); }), error::fileAlreadyOpen) << name;
  }
  EXPECT_TRUE(std::filesystem::exists("work.dat"));
  EXPECT_TRUE(std::filesystem::exists("in.txt"));

  files.closeChannels({2});
  files.deleteFile("link/work.dat");
  EXPECT_FALSE(std::filesystem::exists("work.dat"));
}

// What another program may do with a file while a channel holds it, as Windows decides it from
// the access of each opening and the sharing code of the other: the program opens input files
// sharing reading and writing (3), output files sharing reading only (1). A second set of
// channels in this process is another program: each opening of a file counts on its own.
TEST_F(FileChannelsTest, OpeningsShareTheirFilesAsTheirSharingCodesSay) {
  struct Opening {
    FileMode mode;
    int sharing;
  };
  const Opening input{FileMode::input, shareReadWrite}, output{FileMode::output, shareRead},
      update{FileMode::update, shareReadWrite}, reader{FileMode::input, shareRead},
      writer{FileMode::output, shareReadWrite}, hold{FileMode::hold, shareRead};
  const struct {
    const char* rule;
    Opening held;
    Opening next;
    int error;
  } cases[] = {
      {"reading beside reading", input, input, 0},
      {"writing beside reading that shares writing", input, output, 0},
      {"reading beside writing that shares reading", output, input, 0},
      {"writing beside writing that shares reading only", output, output, 75},
      {"updating beside writing that shares reading only", output, update, 75},
      {"writing beside updating, not sharing the updater's writing", update, output, 75},
      {"updating beside updating", update, update, 0},
      {"reading without sharing writing beside writing", writer, reader, 75},
      {"writing beside reading that does not share writing", reader, writer, 75},
      {"writing beside writing, both sharing writing", writer, writer, 0},
      {"holding beside holding", hold, hold, 75},
      {"reading that shares writing beside holding", hold, input, 0},
      {"holding beside reading that shares writing", input, hold, 0},
      {"writing beside holding", hold, output, 75},
      {"holding beside writing", output, hold, 75},
  };
  FileChannels others;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    writeFileBytes("shared.txt", "content\r\n");
    others.openFile("shared.txt", c.held.mode, c.held.sharing, 1);
    const std::string before = fileBytes("shared.txt");
    EXPECT_EQ(errorNumberOf([&] { files.openFile("shared.txt", c.next.mode, c.next.sharing, 2); }),
              c.error);
    if (c.error != 0) {
      EXPECT_EQ(fileBytes("shared.txt"), before) << "a refused opening empties nothing";
      EXPECT_EQ(errorNumberOf([&] { files.fileLength(2); }), error::channelNotOpen) << "left free";
      // Once the other opening is closed, the same opening is allowed.
      others.closeChannels({1});
      EXPECT_EQ(
          errorNumberOf([&] { files.openFile("shared.txt", c.next.mode, c.next.sharing, 2); }), 0);
    }
    files.closeChannels({});
    others.closeChannels({});
  }
}

// The file that a hold keeps is still the one under its name only as long as nobody has put
// another file under the name or written into it: programs that keep no sharing rules (a
// tracking program writing its new report) can do either on Linux.
TEST_F(FileChannelsTest, AHeldFileIsUnchangedUnderItsNameUntilAnotherProgramChangesIt) {
  const struct {
    const char* change;
    std::function<void()> make;
    bool unchanged;
  } cases[] = {
      {"nothing", [] {}, true},
      {"read by another program", [] { EXPECT_EQ(fileBytes("held.txt"), "report\r\n"); }, true},
      {"another file renamed over it",
       [] {
         writeFileBytes("new.txt", "report\r\n");
         std::filesystem::rename("new.txt", "held.txt");
       },
       false},
      {"written into anew", [] { writeFileBytes("held.txt", "new report\r\n"); }, false},
      {"deleted", [] { std::filesystem::remove("held.txt"); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    writeFileBytes("held.txt", "report\r\n");
    files.openFile("held.txt", FileMode::hold, shareRead, 3);
    c.make();
    EXPECT_EQ(files.unchangedUnderItsName(3), c.unchanged);
    files.closeChannels({3});
  }
}

// A file that another program holds open is not deleted, as Windows refuses it; once it is
// closed, it is.
TEST_F(FileChannelsTest, DeletingAFileThatAnotherOpeningHoldsRaises75) {
  FileChannels others;
  for (const FileMode mode : {FileMode::input, FileMode::output, FileMode::update}) {
    writeFileBytes("held.txt", "held\r\n");
    others.openFile("held.txt", mode, mode == FileMode::output ? shareRead : shareReadWrite, 3);
    EXPECT_EQ(errorNumberOf([&] { files.deleteFile("held.txt"); }), error::accessDenied);
    EXPECT_TRUE(std::filesystem::exists("held.txt"));
    others.closeChannels({3});
    files.deleteFile("held.txt");
    EXPECT_FALSE(std::filesystem::exists("held.txt"));
  }
}

// A regular file without any write permission bit is read-only: whoever the user is (root
// included, as the tests run in CI), it is neither emptied, opened for update, replaced nor
// deleted.
TEST_F(FileChannelsTest, ReadOnlyFilesAreNeitherWrittenNorDeletedByAnyUser) {
  writeFileBytes("readonly.txt", "report\r\n");
  ::chmod("readonly.txt", 0444);
  EXPECT_EQ(errorNumberOf([&] { files.openFile("readonly.txt", FileMode::output, shareRead, 1); }),
            error::accessDenied);
  EXPECT_EQ(
      errorNumberOf([&] { files.openFile("readonly.txt", FileMode::update, shareReadWrite, 1); }),
      error::accessDenied);
  EXPECT_EQ(errorNumberOf([&] { files.openFile("readonly.txt", FileMode::hold, shareRead, 1); }),
            error::accessDenied);
  EXPECT_EQ(errorNumberOf([&] { files.openFile("readonly.txt", FileMode::replace, shareRead, 1); }),
            error::accessDenied);
  EXPECT_EQ(errorNumberOf([&] { files.deleteFile("readonly.txt"); }), error::accessDenied);
  EXPECT_EQ(test::namesIn("."), std::vector<std::string>{"readonly.txt"}) << "nothing beside it";
  EXPECT_EQ(fileBytes("readonly.txt"), "report\r\n");
  files.openFile("readonly.txt", FileMode::input, shareReadWrite, 1);
  EXPECT_EQ(files.readLine(1), "report");
  files.closeChannels({1});
  // A write permission bit for anyone makes it writable again.
  ::chmod("readonly.txt", 0404 | 0020);
  files.openFile("readonly.txt", FileMode::output, shareRead, 1);
  files.closeChannels({1});
  EXPECT_EQ(fileBytes("readonly.txt"), eof);
}

// Conditions that need the process itself changed (fewer rights, a private mount, a lower
// limit) are made in a child process, which runs the actions in turn and hands back the error
// number of each (0 for none).
struct ChildResult {
  bool arranged = false;  // false: this machine cannot make the condition
  std::vector<int> errors;
};

ChildResult errorsInChild(const std::function<bool()>& arrange,
                          const std::vector<std::function<void()>>& actions) {
  int channel[2];
  if (::pipe(channel) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    const int arranged = arrange() ? 1 : 0;
    ssize_t ignored = ::write(channel[1], &arranged, sizeof arranged);
    for (std::size_t i = 0; arranged && i < actions.size(); ++i) {
      const int number = errorNumberOf(actions[i]);
      ignored = ::write(channel[1], &number, sizeof number);
    }
    (void)ignored;
    ::_exit(0);
  }
  ::close(channel[1]);
  ChildResult result;
  int value;
  if (::read(channel[0], &value, sizeof value) == sizeof value) result.arranged = value == 1;
  while (::read(channel[0], &value, sizeof value) == sizeof value) result.errors.push_back(value);
  ::close(channel[0]);
  int status;
  ::waitpid(child, &status, 0);
  return result;
}

// Root passes every permission check, so the child becomes the unprivileged "nobody".
bool dropRoot() {
  if (::geteuid() != 0) return true;
  return ::setgid(65534) == 0 && ::setuid(65534) == 0;
}

bool writeProcFile(const char* name, const std::string& text) {
  std::ofstream out(name);
  out << text;
  out.flush();
  return static_cast<bool>(out);
}

// A user namespace in which the child is root over its own mounts only.
bool becomeNamespaceRoot() {
  const std::string uid = std::to_string(::geteuid()), gid = std::to_string(::getegid());
  return ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 &&
         writeProcFile("/proc/self/setgroups", "deny") &&
         writeProcFile("/proc/self/uid_map", "0 " + uid + " 1") &&
         writeProcFile("/proc/self/gid_map", "0 " + gid + " 1");
}

// A mount namespace of the child's own, so that its mounts vanish with it: directly as root,
// else through a user namespace.
bool privateMounts() {
  if (::unshare(CLONE_NEWNS) != 0 && !becomeNamespaceRoot()) return false;
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool mountTmpfs(const char* where, const char* options) {
  return privateMounts() && ::mount("tmpfs", where, "tmpfs", 0, options) == 0;
}

TEST_F(FileChannelsTest, AccessDeniedRaises75) {
  std::filesystem::permissions(
      folder.path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                         std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                         std::filesystem::perms::others_exec);
  writeFileBytes("readonly.txt", "report\r\n");
  ::chmod("readonly.txt", 0444);
  std::filesystem::create_directory("locked");
  writeFileBytes("locked/kept.txt", "kept");
  ::chmod("locked", 0555);
  const ChildResult result = errorsInChild(
      dropRoot, {
                    [&] { files.openFile("readonly.txt", FileMode::output, shareRead, 1); },
                    [&] { files.openFile("readonly.txt", FileMode::update, shareReadWrite, 1); },
                    [&] { files.openFile("locked/new.txt", FileMode::output, shareRead, 1); },
                    [&] { files.deleteFile("locked/kept.txt"); },
                    [&] { files.openFile("readonly.txt", FileMode::input, shareReadWrite, 1); },
                });
  ASSERT_TRUE(result.arranged) << "cannot give up root";
  EXPECT_EQ(result.errors, (std::vector<int>{75, 75, 75, 75, 0}));
  EXPECT_EQ(fileBytes("readonly.txt"), "report\r\n");
  EXPECT_TRUE(std::filesystem::exists("locked/kept.txt"));
}

TEST_F(FileChannelsTest, WriteProtectedMediumRaises73) {
  std::filesystem::create_directory("ro");
  const ChildResult result = errorsInChild(
      [] {
        if (!mountTmpfs("ro", "size=64k")) return false;
        writeFileBytes("ro/kept.txt", "kept");
        return ::mount(nullptr, "ro", nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
      },
      {
          [&] { files.openFile("ro/new.txt", FileMode::output, shareRead, 1); },
          [&] { files.openFile("ro/kept.txt", FileMode::update, shareReadWrite, 1); },
          [&] { files.deleteFile("ro/kept.txt"); },
          [&] { files.openFile("ro/kept.txt", FileMode::input, shareReadWrite, 1); },
      });
  if (!result.arranged)
    GTEST_SKIP() << "no private read-only mount possible here (needs root or user namespaces)";
  EXPECT_EQ(result.errors, (std::vector<int>{73, 73, 73, 0}));
}

// Whether `bytes` is one or more copies of `line` followed by one end-of-file mark.
bool wholeLinesAndMark(const std::string& bytes, const std::string& line) {
  if (bytes.size() <= line.size() || bytes.back() != endOfFileMark) return false;
  for (std::size_t at = 0; at + 1 < bytes.size(); at += line.size()) {
    if (bytes.compare(at, line.size(), line) != 0) return false;
  }
  return (bytes.size() - 1) % line.size() == 0;
}

TEST_F(FileChannelsTest, FullDiskRaises67AndKeepsTheItemsBefore) {
  std::filesystem::create_directory("small");
  // 1002-byte lines do not fill the 16 KiB of the medium evenly: the refused one is cut off
  // again and the mark still fits. 1024-byte lines fill it exactly: the mark does not fit,
  // and closing raises 67 but frees the channel. (The first file is deleted in between to
  // give its room back.)
  const std::string oddLine(1000, 'r'), evenLine(1022, 'r');
  const ChildResult result =
      errorsInChild([] { return mountTmpfs("small", "size=16k"); },
                    {
                        [&] { files.openFile("small/Pasken.txt", FileMode::output, shareRead, 5); },
                        [&] {
                          for (int row = 0; row < 100; ++row)
                            files.printItem(5, oddLine, Separator::endLine);
                        },
                        [&] { files.closeChannels({5}); },
                        [&] {
                          if (!wholeLinesAndMark(fileBytes("small/Pasken.txt"), oddLine + "\r\n"))
                            fail(1);
                        },
                        [&] { files.deleteFile("small/Pasken.txt"); },
                        [&] { files.openFile("small/work.dat", FileMode::output, shareRead, 2); },
                        [&] {
                          for (int row = 0; row < 100; ++row)
                            files.printItem(2, evenLine, Separator::endLine);
                        },
                        [&] { files.closeChannels({2}); },
                        [&] { files.fileLength(2); },
                        [&] {
                          if (fileBytes("small/work.dat").size() != 16 * 1024) fail(1);
                        },
                    });
  if (!result.arranged)
    GTEST_SKIP() << "no private small mount possible here (needs root or user namespaces)";
  EXPECT_EQ(result.errors, (std::vector<int>{0, 67, 0, 0, 0, 0, 67, 67, 57, 0}));
}

// Only the file `name` in the folder, with the bytes that `bytesAreRight` takes; else raises 1.
void expectOnlyFile(const std::string& folder, const std::string& name,
                    const std::function<bool(const std::string&)>& bytesAreRight) {
  if (test::namesIn(folder) != std::vector<std::string>{name} ||
      !bytesAreRight(fileBytes(folder + "/" + name)))
    fail(1);
}

// The timetable that takes the place of an earlier one has its permissions, as the earlier one
// written over had kept them; one without an earlier file has those that the umask leaves.
TEST_F(FileChannelsTest, AReplacedFileKeepsItsPermissions) {
  for (const mode_t mode : {0600, 0640, 0664}) {
    writeFileBytes("Pasken.txt", "earlier\r\n");
    ASSERT_EQ(::chmod("Pasken.txt", mode), 0);
    files.openFile("Pasken.txt", FileMode::replace, shareRead, 5);
    files.commitFile(5);
    files.closeChannels({5});
    struct stat status;
    ASSERT_EQ(::stat("Pasken.txt", &status), 0);
    EXPECT_EQ(status.st_mode & 07777, mode) << std::oct << mode;
    EXPECT_EQ(fileBytes("Pasken.txt"), eof);
  }
  std::filesystem::remove("Pasken.txt");
  const mode_t umask = ::umask(027);
  files.openFile("Pasken.txt", FileMode::replace, shareRead, 5);
  files.commitFile(5);
  files.closeChannels({5});
  ::umask(umask);
  struct stat status;
  ASSERT_EQ(::stat("Pasken.txt", &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// A Pasken.txt that is a symbolic link stays one: the file it leads to is replaced, beside which
// the new file was written, as writing the file in place would have written it. A loop of
// links is a name that the system refuses (55).
TEST_F(FileChannelsTest, AReplaceChannelReplacesTheFileThatALinkLeadsTo) {
  std::filesystem::create_directory("kept");
  writeFileBytes("kept/timetable.txt", "earlier\r\n");
  std::filesystem::create_symlink("kept/timetable.txt", "Pasken.txt");
  files.openFile("Pasken.txt", FileMode::replace, shareRead, 5);
  files.printItem(5, std::string("new"), Separator::endLine);
  EXPECT_EQ(test::namesIn("kept").size(), 2u) << "the new file beside the file it replaces";
  files.commitFile(5);
  files.closeChannels({5});
  EXPECT_TRUE(std::filesystem::is_symlink("Pasken.txt"));
  EXPECT_EQ(fileBytes("kept/timetable.txt"), "new\r\n" + eof);
  EXPECT_EQ(test::namesIn("kept"), std::vector<std::string>{"timetable.txt"});
  EXPECT_EQ(test::namesIn("."), (std::vector<std::string>{"Pasken.txt", "kept"}));

  std::filesystem::remove("Pasken.txt");
  std::filesystem::create_symlink("loop.txt", "Pasken.txt");
  std::filesystem::create_symlink("Pasken.txt", "loop.txt");
  EXPECT_EQ(errorNumberOf([&] { files.openFile("Pasken.txt", FileMode::replace, shareRead, 5); }),
            error::badFileName);
  EXPECT_EQ(test::namesIn("."), (std::vector<std::string>{"Pasken.txt", "kept", "loop.txt"}));
}

// A replace channel on a disk that fills: the refused item and then its commit raise 67, and the
// earlier file stays as it was with nothing beside it; a new file that the mark still fits
// replaces it whole.
TEST_F(FileChannelsTest, AReplaceChannelOnAFullDiskKeepsTheFileItReplaces) {
  std::filesystem::create_directory("small");
  // The earlier file takes one of the medium's four pages. 1024-byte lines fill the other
  // three exactly: the mark does not fit. 1002-byte lines leave room for it.
  const std::string earlier = "earlier\r\n", evenLine(1022, 'r'), oddLine(1000, 'r');
  const auto isEarlier = [&](const std::string& bytes) { return bytes == earlier; };
  const ChildResult result = errorsInChild(
      [&] {
        if (!mountTmpfs("small", "size=16k")) return false;
        writeFileBytes("small/Pasken.txt", earlier);
        return true;
      },
      {
          [&] { files.openFile("small/Pasken.txt", FileMode::replace, shareRead, 5); },
          [&] {
            for (int row = 0; row < 100; ++row) files.printItem(5, evenLine, Separator::endLine);
          },
          [&] { files.commitFile(5); },
          [&] { files.fileLength(5); },
          [&] { expectOnlyFile("small", "Pasken.txt", isEarlier); },
          [&] { files.openFile("small/Pasken.txt", FileMode::replace, shareRead, 5); },
          [&] { files.printItem(5, oddLine, Separator::endLine); },
          [&] { files.closeChannels({5}); },
          [&] { expectOnlyFile("small", "Pasken.txt", isEarlier); },
          [&] { files.openFile("small/Pasken.txt", FileMode::replace, shareRead, 5); },
          [&] {
            for (int row = 0; row < 100; ++row) files.printItem(5, oddLine, Separator::endLine);
          },
          [&] { files.commitFile(5); },
          [&] {
            expectOnlyFile("small", "Pasken.txt", [&](const std::string& bytes) {
              return wholeLinesAndMark(bytes, oddLine + "\r\n");
            });
          },
      });
  if (!result.arranged)
    GTEST_SKIP() << "no private small mount possible here (needs root or user namespaces)";
  EXPECT_EQ(result.errors, (std::vector<int>{0, 67, 67, 57, 0, 0, 0, 0, 0, 0, 67, 0, 0}));
}

// A pipe, a socket or a device where a file is wanted is refused at once (75): opening one never
// waits for a writer or a reader that may never come, and the program deletes none. The child gives
// up after a while, so that opening that waits fails the test instead of hanging it.
TEST_F(FileChannelsTest, NamesThatAreNoRegularFileRaise75WithoutWaiting) {
  ASSERT_EQ(::mkfifo("pipe", 0644), 0);
  const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", "socket");
  ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // Without a device of its own the pipe and the socket are tested all the same, and the test
  // then says that it skipped the device.
  const std::string deviceRefused = test::makePrivateNullDevice("null");
  std::vector<const char*> names = {"pipe", "socket"};
  if (deviceRefused.empty()) names.push_back("null");
  std::vector<std::function<void()>> actions;
  for (const char* name : names) {
    actions.push_back([&, name] { files.openFile(name, FileMode::input, shareReadWrite, 1); });
    actions.push_back([&, name] { files.openFile(name, FileMode::output, shareRead, 1); });
    actions.push_back([&, name] { files.openFile(name, FileMode::update, shareReadWrite, 1); });
  }
  for (const char* name : {"pipe", "socket"}) {
    actions.push_back([&, name] { files.deleteFile(name); });  // not a file of the program's
  }
  const ChildResult result = errorsInChild(
      [] {
        ::alarm(10);
        return true;
      },
      actions);
  ::close(listening);
  ASSERT_TRUE(result.arranged);
  EXPECT_EQ(result.errors, std::vector<int>(actions.size(), error::accessDenied));
  EXPECT_TRUE(std::filesystem::is_fifo("pipe"));
  EXPECT_TRUE(std::filesystem::is_socket("socket"));
  if (!deviceRefused.empty()) GTEST_SKIP() << deviceRefused;
  EXPECT_TRUE(std::filesystem::is_character_file("null"));
}

TEST_F(FileChannelsTest, TooManyOpenFilesRaises66) {
  writeFileBytes("in.txt", "a\r\n");
  const ChildResult result = errorsInChild(
      [] {
        const rlimit few = {16, 16};
        return ::setrlimit(RLIMIT_NOFILE, &few) == 0;
      },
      {
          [&] {
            for (int channel = 1; channel <= 255; ++channel)
              files.openFile("in.txt", FileMode::input, shareReadWrite, channel);
          },
          [&] { files.readLine(1); },
          [&] { files.fileLength(2); },
      });
  ASSERT_TRUE(result.arranged);
  EXPECT_EQ(result.errors, (std::vector<int>{66, 0, 0}));
}

}  // namespace
}  // namespace pasken
