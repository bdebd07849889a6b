// The Debian package of this build (made by the ctest fixture debian_package with `cpack -G
// DEB`), unpacked into a scratch root as dpkg would install it: what it holds, what it says of
// itself, and the installed program run on a real pass report.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "tests/support/posix/shell_command.h"
#include "tests/support/posix/unprivileged_run.h"
#include "tests/support/realistic_report.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/transcript.h"

namespace pasken {
namespace {

using namespace test;
namespace fs = std::filesystem;

// The one package that the fixture made.
fs::path builtPackage() {
  fs::path found;
  for (const auto& entry : fs::directory_iterator(PASKEN_TEST_PACKAGE_FOLDER))
    if (entry.path().extension() == ".deb") found = entry.path();
  return found;
}

class DebianPackage : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(package.empty()) << "no package in " PASKEN_TEST_PACKAGE_FOLDER;
    const CommandResult unpacked = runCommand("dpkg-deb -x " + shellQuoted(package.string()) + " " +
                                              shellQuoted(root.string()) + " 2>&1");
    ASSERT_EQ(unpacked.exitStatus, 0) << unpacked.output;
  }

  std::string field(const char* name) const {
    std::string value =
        runCommand("dpkg-deb -f " + shellQuoted(package.string()) + " " + name).output;
    while (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
  }

  std::string gunzipped(const fs::path& file) const {
    const CommandResult result = runCommand("gzip -dc " + shellQuoted(file.string()));
    EXPECT_EQ(result.exitStatus, 0) << file;
    return result.output;
  }

  TemporaryFolder folder;
  const fs::path package = builtPackage();
  const fs::path root = fs::path(folder.path()) / "root";
};

TEST_F(DebianPackage, SaysWhoMadeItAndWhatItNeeds) {
  EXPECT_EQ(field("Package"), "pasken");
  EXPECT_EQ(field("Version"), "2.0.0");
  EXPECT_EQ(field("Maintainer"), PASKEN_PACKAGE_MAINTAINER);
  const std::string depends = field("Depends");
  // The typeface by hand; the libraries as dpkg-shlibdeps found them, with their versions.
  for (const char* dependency :
       {"fonts-ipafont-mincho", "libc6 (>= ", "libcups2 (>= ", "libcairo2 (>= ",
        "libfontconfig1 (>= ", "libcurl4 (>= ", "libtinfo6 (>= "})
    EXPECT_NE(depends.find(dependency), std::string::npos) << dependency << " in " << depends;
}

TEST_F(DebianPackage, HoldsAStrippedProgramCompressedPagesAndTheCopyright) {
  const fs::path program = root / "usr/bin/pasken";
  ASSERT_TRUE(fs::is_regular_file(program));
  const CommandResult sections = runCommand("readelf -S -W " + shellQuoted(program.string()));
  ASSERT_EQ(sections.exitStatus, 0);
  EXPECT_EQ(sections.output.find(".debug_"), std::string::npos) << "no debugging information";
  EXPECT_EQ(sections.output.find(".symtab"), std::string::npos) << "no symbol table";

  const fs::path share = root / "usr/share";
  EXPECT_EQ(gunzipped(share / "man/man1/pasken.1.gz"),
            fileBytes(PASKEN_SOURCE_FOLDER "/docs/man/pasken.1"));
  EXPECT_EQ(gunzipped(share / "man/ja/man1/pasken.1.gz"),
            fileBytes(PASKEN_SOURCE_FOLDER "/docs/man/ja/pasken.1"));
  EXPECT_FALSE(fs::exists(share / "man/man1/pasken.1")) << "only the compressed page";

  const std::string changelog = gunzipped(share / "doc/pasken/changelog.gz");
  EXPECT_EQ(changelog.rfind("pasken (2.0.0) ", 0), 0u) << changelog;
  EXPECT_NE(changelog.find("\n -- " PASKEN_PACKAGE_MAINTAINER "  "), std::string::npos);

  // The terms of LICENSE as the format writes a licence text: each line indented by one blank,
  // an empty line as " .".
  const std::string copyright = fileBytes((share / "doc/pasken/copyright").string());
  EXPECT_EQ(copyright.rfind(
                "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n", 0),
            0u);
  EXPECT_NE(copyright.find("\nCopyright: 2026 The Pasken developers\n"), std::string::npos);
  const std::string licenseParagraph = "\n\nLicense: Expat\n";
  const std::size_t start = copyright.find(licenseParagraph);
  ASSERT_NE(start, std::string::npos) << copyright;
  std::string terms;
  std::istringstream lines(copyright.substr(start + licenseParagraph.size()));
  for (std::string line; std::getline(lines, line);) {
    ASSERT_EQ(line.substr(0, 1), " ") << line;
    terms += (line == " ." ? "" : line.substr(1)) + "\n";
  }
  const std::string license = fileBytes(PASKEN_SOURCE_FOLDER "/LICENSE");
  EXPECT_EQ(terms, license.substr(license.find("Permission is hereby granted")));
}

struct PackagedPage {
  const char* path;      // under usr/share
  const char* synopsis;  // the start of its synopsis as man shows it
};

// man renders every page from the package without a complaint, as lintian runs it.
TEST_F(DebianPackage, ManualPagesRender) {
  for (const PackagedPage& page :
       {PackagedPage{"man/man1/pasken.1.gz", "pasken [--help | --version]"},
        PackagedPage{"man/ja/man1/pasken.1.gz", "pasken [--help | --version]"},
        PackagedPage{"man/man1/pasken-report.1.gz", "pasken-report (--station"}}) {
    const fs::path path = root / "usr/share" / page.path;
    const std::string environment = "LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 ";
    const CommandResult warnings =
        runCommand(environment + "man --warnings -E UTF-8 -l -Tutf8 -Z " +
                   shellQuoted(path.string()) + " 2>&1 >/dev/null");
    EXPECT_EQ(warnings.exitStatus, 0) << page.path;
    EXPECT_EQ(warnings.output, "") << page.path;
    const CommandResult shown =
        runCommand(environment + "man -l " + shellQuoted(path.string()) + " 2>&1");
    EXPECT_EQ(shown.exitStatus, 0) << page.path;
    EXPECT_NE(shown.output.find(page.synopsis), std::string::npos) << shown.output;
  }
}

// The fixture's passes read and ordered by the installed program; no timetable is asked for, so
// the run ends without the completion line's wait, says so and keeps the report (the timetable
// of the same program, installed by cmake, is tested in tests/install/).
TEST_F(DebianPackage, InstalledProgramRunsOnAPassReport) {
  const fs::path work = fs::path(folder.path()) / "satellites";
  fs::create_directory(work);
  writeFileBytes((work / "Satinfo.txt").string(), fileBytes(data + "/satinfo-2digit.txt"));
  const std::string program = (root / "usr/bin/pasken").string();

  const CommandResult version = runCommand(shellQuoted(program) + " --version");
  EXPECT_EQ(version.exitStatus, 0);
  EXPECT_EQ(version.output, "pasken 2.0.0\n");

  const std::string report = fileBytes((work / "Satinfo.txt").string());
  const auto result = runProgram(program, work, "10\nN\nN\n", Rights::test);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->exitStatus, 1) << result->transcript;
  EXPECT_EQ(result->transcript,
            openingTranscript("10", "N", "N") + orderingTranscript + nothingChosenTranscript);
  EXPECT_EQ(fileBytes((work / "Satinfo.txt").string()), report) << "no timetable: the report kept";
  EXPECT_FALSE(fs::exists(work / "work.dat"));
  EXPECT_FALSE(fs::exists(work / "Pasken.txt"));
}

}  // namespace
}  // namespace pasken
