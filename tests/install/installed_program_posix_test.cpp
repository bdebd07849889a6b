// Pasken installed as a Linux program: `cmake --install` of this build into a staging folder
// (DESTDIR) puts the program, its man pages and its desktop entry with its icon where a package
// would, and the installed program turns a pass report into its timetable like the built one.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/generated_report.h"
#include "tests/support/posix/pasken_run.h"
#include "tests/support/posix/unprivileged_run.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/timetable_expectation.h"
#include "tests/support/transcript.h"

namespace pasken {
namespace {

using namespace test;
namespace fs = std::filesystem;

// Installs this build under `staging` with the prefix /usr; the exit status of cmake.
int installInto(const fs::path& staging, const fs::path& log) {
  const std::string command = "DESTDIR='" + staging.string() +
                              "' '" PASKEN_CMAKE_COMMAND "' --install '" PASKEN_BUILD_FOLDER
                              "' --prefix /usr > '" +
                              log.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

bool hasLine(const std::string& text, const std::string& line) {
  const std::vector<std::string> lines = linesOf(text);
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class InstalledProgram : public ::testing::Test {
 protected:
  TemporaryFolder folder;
  const fs::path staging = fs::path(folder.path()) / "staging";
  const fs::path usr = staging / "usr";
};

TEST_F(InstalledProgram, LandsWithItsManPagesAndDesktopEntryWithItsIcon) {
  ASSERT_EQ(installInto(staging, fs::path(folder.path()) / "install.log"), 0)
      << fileBytes((fs::path(folder.path()) / "install.log").string());
  struct stat program;
  ASSERT_EQ(::stat((usr / "bin/pasken").c_str(), &program), 0);
  EXPECT_TRUE(S_ISREG(program.st_mode) && (program.st_mode & S_IXOTH)) << "pasken runs for all";
  EXPECT_EQ(fileBytes((usr / "share/man/man1/pasken.1").string()),
            fileBytes(PASKEN_SOURCE_FOLDER "/docs/man/pasken.1"));
  EXPECT_EQ(fileBytes((usr / "share/man/ja/man1/pasken.1").string()),
            fileBytes(PASKEN_SOURCE_FOLDER "/docs/man/ja/pasken.1"));
  const std::string entry = fileBytes((usr / "share/applications/pasken.desktop").string());
  EXPECT_TRUE(hasLine(entry, "[Desktop Entry]"));
  EXPECT_TRUE(hasLine(entry, "Exec=pasken")) << "the installed program, found on PATH";
  EXPECT_TRUE(hasLine(entry, "Terminal=true")) << "opened in a terminal";
  // The icon that the entry names, where icon themes look for it: a PNG image of 32 by 32.
  EXPECT_TRUE(hasLine(entry, "Icon=pasken"));
  const std::string icon = fileBytes((usr / "share/icons/hicolor/32x32/apps/pasken.png").string());
  EXPECT_EQ(icon.substr(0, 8), "\x89PNG\r\n\x1A\n");
  EXPECT_EQ(icon.substr(8, 16), std::string("\0\0\0\x0DIHDR\0\0\0\x20\0\0\0\x20", 16))
      << "32 by 32";
}

TEST_F(InstalledProgram, PaskenReportLandsWithItsManPageAndRuns) {
  ASSERT_EQ(installInto(staging, fs::path(folder.path()) / "install.log"), 0);
  const fs::path program = usr / "bin/pasken-report";
  struct stat status;
  ASSERT_EQ(::stat(program.c_str(), &status), 0);
  EXPECT_TRUE(S_ISREG(status.st_mode) && (status.st_mode & S_IXOTH));
  EXPECT_EQ(fileBytes((usr / "share/man/man1/pasken-report.1").string()),
            fileBytes(PASKEN_SOURCE_FOLDER "/docs/man/pasken-report.1"));
  std::string command = "'";  // appended, for -Wrestrict at -O3
  command += program.string();
  command += "' --version > /dev/null";
  const int exit = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(exit) && WEXITSTATUS(exit) == 0);
}

// A full timetable of 1,024 rows, which ends without the completion line and its wait.
TEST_F(InstalledProgram, TurnsAPassReportIntoItsTimetable) {
  ASSERT_EQ(installInto(staging, fs::path(folder.path()) / "install.log"), 0);
  const fs::path work = fs::path(folder.path()) / "satellites";
  fs::create_directory(work);
  const std::string title = "INSTALLED PASS REPORT";
  const auto sections = interleavedSections(1024, 3);
  writeFileBytes((work / "Satinfo.txt").string(), generatedReport(title, sections));

  const auto result = runProgram((usr / "bin/pasken").string(), work, "0\nN\nY\n", Rights::test);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->exitStatus, 0);
  EXPECT_EQ(result->transcript, openingTranscript("0", "N", "Y") + orderingTranscript);
  EXPECT_EQ(fileBytes((work / "Pasken.txt").string()),
            expectedTimetableFile(title, expectedRows(sections, 0)));
  EXPECT_EQ(fileBytes((work / "Satinfo.txt").string()), "");
  EXPECT_FALSE(fs::exists(work / "work.dat"));
}

}  // namespace
}  // namespace pasken
