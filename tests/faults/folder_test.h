// What the whole-run tests of this folder share: a scratch folder for the runs, its files by
// name, and a mount namespace of the test process's own for the disks they mount.
#pragma once

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/report_lines.h"
#include "tests/support/temporary_folder.h"

namespace pasken::testing {

class FolderTest : public ::testing::Test {
 protected:
  std::filesystem::path path(const char* name) const {
    return std::filesystem::path(folder.path()) / name;
  }
  std::string bytes(const char* name) const { return fileBytes(path(name).string()); }
  void give(const char* name, const std::string& content) {
    writeFileBytes(path(name).string(), content);
  }

  TemporaryFolder folder;
};

// The example report with a second satellite whose name line is too short: a run stops with
// error 5 at step 36 while the report and the work file, holding the example's record, are open.
inline std::string reportThatStopsAtTheSecondName() {
  std::vector<std::string> lines = exampleReportLines();
  for (const char* line : {"", "                    Table of AOS/LOS/TCA", "Observer", "Sat."})
    lines.push_back(line);
  return joinedWithCrLf(lines);
}

// Once per process: its mounts from here on are its own, and vanish with it.
inline bool privateMountNamespace() {
  static const bool made = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0 &&
                           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  return made;
}

}  // namespace pasken::testing
