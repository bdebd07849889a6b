// The order in which a complete run of the program itself puts its work on the disk, as strace
// sees its system calls: the new timetable is flushed under its temporary name, renamed over
// Pasken.txt and the folder flushed; only then is the report emptied, through the handle that
// read it, and flushed, and the folder flushed again. A power cut at any moment then leaves
// either the report or the timetable on the disk; the report is never deleted.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/folder_test.h"
#include "tests/support/posix/pasken_process.h"
#include "tests/support/posix/shell_command.h"
#include "tests/support/posix/system_call_trace.h"
#include "tests/support/realistic_report.h"

namespace pasken {
namespace {

using namespace test;
namespace fs = std::filesystem;

const std::string tracedCalls =
    "open,openat,close,fsync,fdatasync,rename,renameat,renameat2,ftruncate,truncate,unlink,"
    "unlinkat";

// The arguments of a call one by one, as strace writes them ("AT_FDCWD", "\"Pasken.txt\"").
std::vector<std::string> argumentsOf(const SystemCall& call) {
  std::vector<std::string> arguments(1);
  bool quoted = false;
  int depth = 0;
  for (std::size_t at = 0; at < call.arguments.size(); ++at) {
    const char c = call.arguments[at];
    if (quoted && c == '\\' && at + 1 < call.arguments.size()) {
      arguments.back() += c;
      arguments.back() += call.arguments[++at];
      continue;
    }
    if (c == '"') quoted = !quoted;
    if (!quoted && (c == '[' || c == '{')) ++depth;
    if (!quoted && (c == ']' || c == '}')) --depth;
    if (!quoted && depth == 0 && c == ',') {
      arguments.emplace_back();
      if (at + 1 < call.arguments.size() && call.arguments[at + 1] == ' ') ++at;
      continue;
    }
    arguments.back() += c;
  }
  return arguments;
}

// A run's calls on the files of its folder, each file named as the folder names it
// ("Pasken.txt", "." for the folder itself) or by its whole path when it lies elsewhere.
class FileCalls {
 public:
  struct Call {
    std::string name;
    std::vector<std::string> files;  // the files it names or whose descriptors it is given
    std::vector<std::string> arguments;
    long result = -1;
    std::size_t openedAt = 0;  // for a call on a descriptor: the call that opened it
  };

  FileCalls(const std::vector<SystemCall>& calls, const fs::path& folder)
      : folder_(fs::weakly_canonical(folder)) {
    for (const SystemCall& call : calls) add(call);
  }

  const std::vector<Call>& calls() const { return calls_; }

  // The first call at or after `from` that `matches`; none if there is none.
  template <class Matches>
  std::optional<std::size_t> first(std::size_t from, Matches matches) const {
    for (std::size_t n = from; n < calls_.size(); ++n)
      if (matches(calls_[n])) return n;
    return std::nullopt;
  }

  // The last call before `before` that `matches`.
  template <class Matches>
  std::optional<std::size_t> last(std::size_t before, Matches matches) const {
    for (std::size_t n = before; n-- > 0;)
      if (matches(calls_[n])) return n;
    return std::nullopt;
  }

 private:
  struct Descriptor {
    std::string file;
    std::size_t openedAt;
  };

  // The file named `path` in the folder of descriptor `base` (AT_FDCWD: the current folder, the
  // run's folder).
  std::string file(const std::string& base, const std::string& path) const {
    fs::path whole = unquoted(path);
    if (whole.is_relative()) {
      const auto folder = base == "AT_FDCWD" ? open_.end() : open_.find(std::stol(base));
      whole = (folder == open_.end() ? folder_ : named(folder->second.file)) / whole;
    }
    whole = whole.lexically_normal();
    if (!whole.has_filename()) whole = whole.parent_path();  // "folder/." is "folder/"
    if (whole == folder_) return ".";
    if (whole.parent_path() == folder_) return whole.filename().string();
    return whole.string();
  }
  // A file's whole path again.
  fs::path named(const std::string& file) const {
    return file == "." ? folder_ : fs::path(file).is_absolute() ? fs::path(file) : folder_ / file;
  }
  static std::string unquoted(const std::string& argument) {
    return argument.size() >= 2 && argument.front() == '"' ? argument.substr(1, argument.size() - 2)
                                                           : argument;
  }

  void add(const SystemCall& systemCall) {
    Call call{systemCall.name, {}, argumentsOf(systemCall), systemCall.result, 0};
    const std::vector<std::string>& a = call.arguments;
    const std::string& name = call.name;
    if (name == "open" && a.size() >= 1) {
      call.files = {file("AT_FDCWD", a[0])};
    } else if (name == "openat" && a.size() >= 2) {
      call.files = {file(a[0], a[1])};
    } else if (name == "rename" && a.size() >= 2) {
      call.files = {file("AT_FDCWD", a[0]), file("AT_FDCWD", a[1])};
    } else if ((name == "renameat" || name == "renameat2") && a.size() >= 4) {
      call.files = {file(a[0], a[1]), file(a[2], a[3])};
    } else if ((name == "unlink" || name == "truncate") && a.size() >= 1) {
      call.files = {file("AT_FDCWD", a[0])};
    } else if (name == "unlinkat" && a.size() >= 2) {
      call.files = {file(a[0], a[1])};
    } else if ((name == "fsync" || name == "fdatasync" || name == "ftruncate" || name == "close") &&
               a.size() >= 1) {
      const auto descriptor = open_.find(std::stol(a[0]));
      if (descriptor != open_.end()) {
        call.files = {descriptor->second.file};
        call.openedAt = descriptor->second.openedAt;
        if (name == "close") open_.erase(descriptor);
      }
    }
    if ((name == "open" || name == "openat") && call.result >= 0)
      open_[call.result] = {call.files.front(), calls_.size()};
    calls_.push_back(std::move(call));
  }

  fs::path folder_;
  std::map<long, Descriptor> open_;
  std::vector<Call> calls_;
};

bool isFlush(const FileCalls::Call& call) {
  return (call.name == "fsync" || call.name == "fdatasync") && call.result == 0;
}
bool isRename(const FileCalls::Call& call) {
  return call.name.starts_with("rename") && call.result == 0 && call.files.size() == 2;
}

using FlushOrder = FolderTest;

TEST_F(FlushOrder, TimetableOnTheDiskBeforeTheReportIsEmptied) {
  if (runCommand("command -v strace").exitStatus != 0)
    GTEST_SKIP() << "strace is not installed (scripts/debian-packages names it)";
  give("Satinfo.txt", fileBytes(data + "/satinfo-2digit.txt"));
  give("Pasken.txt", "AN EARLIER TIMETABLE\r\n\x1A");
  // In the folder, which goes with the test whatever it finds; the program opens no file of
  // that name.
  const std::string log = path("calls.strace");
  {
    PaskenProcess::Options options;
    options.wrapper = underStrace(log, tracedCalls);
    PaskenProcess pasken(folder.path(), "traced", options);
    ASSERT_TRUE(pasken.started());
    pasken.type("10\nN\nY\n");
    pasken.endInput();
    ASSERT_TRUE(pasken.endsOnItsOwn());
    ASSERT_EQ(pasken.end().exitStatus, 0) << pasken.transcript();
  }
  const FileCalls run(loggedSystemCalls(log, PASKEN_EXECUTABLE), folder.path());
  ASSERT_FALSE(run.calls().empty()) << "strace saw no run of " << PASKEN_EXECUTABLE;
  const auto& calls = run.calls();
  const auto on = [](const std::string& file) {
    return [file](const FileCalls::Call& call) {
      return !call.files.empty() && call.files.front() == file;
    };
  };

  const auto renameOver = run.first(0, [](const FileCalls::Call& call) {
    return isRename(call) && call.files[1] == "Pasken.txt";
  });
  ASSERT_TRUE(renameOver) << "no file was renamed over Pasken.txt";
  const std::string temporary = calls[*renameOver].files[0];
  EXPECT_NE(temporary, "Pasken.txt");

  const auto temporaryFlush = run.last(*renameOver, [&](const FileCalls::Call& call) {
    return isFlush(call) && on(temporary)(call);
  });
  EXPECT_TRUE(temporaryFlush) << temporary << " was not flushed before it was renamed";

  const auto folderFlush = run.first(
      *renameOver, [&](const FileCalls::Call& call) { return isFlush(call) && on(".")(call); });
  ASSERT_TRUE(folderFlush) << "the folder was not flushed after the rename";

  const auto truncation = run.first(0, [&](const FileCalls::Call& call) {
    return call.name == "ftruncate" && on("Satinfo.txt")(call);
  });
  ASSERT_TRUE(truncation) << "Satinfo.txt was not truncated through a handle of it";
  EXPECT_GT(*truncation, *folderFlush) << "the report was truncated before the timetable's "
                                          "rename was on the disk";
  EXPECT_EQ(calls[*truncation].arguments.at(1), "0");
  EXPECT_EQ(calls[*truncation].result, 0);
  // The handle that read the report, held open from the start of the run.
  const auto temporaryMade = run.first(0, on(temporary));
  ASSERT_TRUE(temporaryMade);
  EXPECT_LT(calls[*truncation].openedAt, *temporaryMade)
      << "Satinfo.txt was opened again to be truncated";

  const auto reportFlush = run.first(*truncation, [&](const FileCalls::Call& call) {
    return isFlush(call) && on("Satinfo.txt")(call);
  });
  ASSERT_TRUE(reportFlush) << "the emptied report was not flushed";
  const auto lastFolderFlush = run.first(
      *reportFlush, [&](const FileCalls::Call& call) { return isFlush(call) && on(".")(call); });
  EXPECT_TRUE(lastFolderFlush) << "the folder was not flushed after the report";

  // The report is emptied, never deleted, replaced, nor cut by its name.
  for (const FileCalls::Call& call : calls) {
    const bool destroys = call.name.starts_with("unlink") || call.name == "truncate" ||
                          (isRename(call) && call.files[1] == "Satinfo.txt");
    EXPECT_FALSE(destroys && std::count(call.files.begin(), call.files.end(), "Satinfo.txt"))
        << call.name << "(" << testing::PrintToString(call.arguments) << ")";
  }
  EXPECT_EQ(bytes("Satinfo.txt"), "");
}

}  // namespace
}  // namespace pasken
