// File channels on what only Linux shows: symbolic links, device files, names longer than a
// Linux folder allows, and conditions made in a child process (fewer rights, private mounts,
// a lower limit of open files).
#include "channels/file_channels.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "channels/error_numbers.h"
#include "channels/runtime_error.h"
#include "tests/support/file_channels_fixture.h"

namespace pasken {
namespace {

using testing::eof;
using testing::errorNumberOf;
using testing::fileBytes;
using testing::FileChannelsTest;
using testing::writeFileBytes;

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
  EXPECT_EQ(errorNumberOf([&] { files.deleteFile("/dev/null"); }), error::badFileName);
  EXPECT_TRUE(std::filesystem::exists("/dev/null"));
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
