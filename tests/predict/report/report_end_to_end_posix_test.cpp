// The way of working: `pasken-report ... && pasken` in a scratch folder, pasken-report the
// real program and pasken run in this process as its entry point runs it, answered through
// its pipe console. The timetable made from the computed report is the one made from the
// fixture report.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "tests/predict/fixture_reports.h"
#include "tests/support/posix/in_process_run.h"
#include "tests/support/posix/shell_command.h"
#include "tests/support/posix/system_call_trace.h"
#include "tests/support/temporary_folder.h"

namespace pasken::test {
namespace {

// The shell command that runs pasken-report in `folder`, in `locale`, its streams not yet
// redirected.
std::string paskenReportCommand(const std::filesystem::path& folder,
                                const std::vector<std::string>& arguments,
                                const std::string& locale) {
  // Built by appending, for -Wrestrict at -O3.
  std::string command = "cd ";
  command += shellQuoted(folder.string());
  command += " && LC_ALL=";
  command += locale;
  command += ' ';
  command += shellQuoted(PASKEN_REPORT_EXECUTABLE);
  for (const std::string& argument : arguments) {
    command += ' ';
    command += shellQuoted(argument);
  }
  return command;
}

// Runs pasken-report in `folder` through the shell, in `locale` (a UTF-8 one unless told);
// standard output and error are kept beside the folder.
RunResult runPaskenReport(const std::filesystem::path& folder,
                          const std::vector<std::string>& arguments,
                          const std::string& locale = "C.UTF-8") {
  const std::string output = folder.string() + ".report-stdout";
  const std::string errors = folder.string() + ".report-stderr";
  std::string command = paskenReportCommand(folder, arguments, locale);
  command += " < /dev/null > ";
  command += shellQuoted(output);
  command += " 2> ";
  command += shellQuoted(errors);
  const int status = std::system(command.c_str());
  RunResult result;
  if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  result.transcript = fileBytes(output);
  result.standardError = fileBytes(errors);
  std::filesystem::remove(output);
  std::filesystem::remove(errors);
  return result;
}

// The timetable pasken writes for the report in `folder` (every pass kept, no printing), run
// in this process as its entry point runs it.
std::string timetableOf(const std::filesystem::path& folder) {
  const InProcessRun run = runInProcess(folder, "0\nN\nY\n");
  EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.standardError;
  EXPECT_EQ(fileBytes((folder / "Satinfo.txt").string()), "") << "pasken read the report";
  return fileBytes((folder / "Pasken.txt").string());
}

TEST(PaskenReportThenPasken, GivesTheTimetableOfTheFixtureReport) {
  TemporaryFolder scratch;
  const std::filesystem::path computed = std::filesystem::path(scratch.path()) / "computed";
  const std::filesystem::path fixture = std::filesystem::path(scratch.path()) / "fixture";
  std::filesystem::create_directory(computed);
  std::filesystem::create_directory(fixture);

  const std::string order =
      "ISS,AO-91,AO-92,SO-50,FO-29,AO-7,AO-73,AO-85,CO-55,XW-2A";  // the fixture's sections
  const RunResult report = runPaskenReport(
      computed, {"--station", "Tokyo,35.68,139.77,40", "--start", "2018-01-21 00:00", "--days", "2",
                 "--sats", order, elementData + "/tle-10sats-2018-01.txt"});
  ASSERT_EQ(report.exitStatus, 0) << report.standardError;
  EXPECT_EQ(report.standardError, "");
  EXPECT_EQ(report.transcript, "");

  writeFileBytes((fixture / "Satinfo.txt").string(), fileBytes(reportData + "/satinfo-2digit.txt"));
  const std::string expected = timetableOf(fixture);
  ASSERT_GT(expected.size(), 1000u);
  EXPECT_EQ(timetableOf(computed), expected);
}

// The elevation answer that pasken-report names for a report of more than 1024 passes keeps
// pasken's timetable within them; one less does not.
TEST(PaskenReportThenPasken, TheElevationAnswerNamedForABigReportFits) {
  TemporaryFolder scratch;
  const RunResult report = runPaskenReport(
      scratch.path(), {"--station", "Tokyo,35.68,139.77,40", "--start", "2018-01-21 00:00",
                       "--days", "5", elementData + "/tle-43sats-2018-01.txt"});
  ASSERT_EQ(report.exitStatus, 0) << report.standardError;
  const std::string lead =
      "pasken-report: the report holds 1199 passes, more than the 1024 of a timetable; answer "
      "pasken's elevation question with ";
  ASSERT_EQ(report.standardError.rfind(lead, 0), 0u) << report.standardError;
  const int answer = std::stoi(report.standardError.substr(lead.size()));
  EXPECT_TRUE(report.standardError.ends_with(" or more to keep within it\n"));
  const std::string satinfo = fileBytes("Satinfo.txt");

  for (const auto& [given, fits] : {std::pair{answer, true}, std::pair{answer - 1, false}}) {
    writeFileBytes("Satinfo.txt", satinfo);
    std::filesystem::remove("Pasken.txt");
    const InProcessRun run = runInProcess(scratch.path(), std::to_string(given) + "\nN\nY\n");
    if (fits) {
      EXPECT_EQ(run.exitStatus, 0) << given << ": " << run.transcript << run.standardError;
      EXPECT_GT(fileBytes("Pasken.txt").size(), 10000u);
    } else {
      EXPECT_NE(run.exitStatus, 0) << given << ": the timetable overflows";
    }
  }
}

TEST(PaskenReportProgram, ExitStatusAndOneLineOnStandardError) {
  TemporaryFolder scratch;
  writeFileBytes("sets.txt",
                 "ISS\n1 25544U 98067A   18020.89808844  .00002078  00000-0  "
                 "38550-4 0  9993\n2 25544  51.6424  32.9776 0003646  28.7227  "
                 "39.5332 15.54190080 95614\n");
  RunResult run =
      runPaskenReport(scratch.path(), {"--station", "Tokyo,35.68,139.77,40", "sets.txt"});
  EXPECT_EQ(run.exitStatus, 65);
  EXPECT_EQ(run.standardError,
            "pasken-report: sets.txt:2: wrong checksum: the line's digits give 2, column 69 "
            "says 3\n");
  run = runPaskenReport(scratch.path(), {"--station"});
  EXPECT_EQ(run.exitStatus, 64);
  EXPECT_EQ(run.standardError, "pasken-report: --station needs a value\n");
  EXPECT_FALSE(std::filesystem::exists("Satinfo.txt"));

  run = runPaskenReport(scratch.path(), {"--help"});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.transcript.rfind("Usage: pasken-report [OPTION]... [FILE]...\n", 0), 0u);

  // To standard output: the report's bytes, CR LF and all.
  run = runPaskenReport(scratch.path(),
                        {"--station", "Tokyo,35.68,139.77,40", "--start", "2018-01-21 00:00", "-o",
                         "-", elementData + "/tle-10sats-2018-01.txt"});
  EXPECT_EQ(run.exitStatus, 0) << run.standardError;
  EXPECT_EQ(run.transcript.substr(0, 23), "SATELLITE PASS REPORT  ");
  EXPECT_EQ(sectionsOfReport(run.transcript).size(), 10u);
  EXPECT_FALSE(std::filesystem::exists("Satinfo.txt"));
}

// Started with its standard streams closed, pasken-report opens /dev/null on them first thing
// in its run: none of its files takes their numbers, where a message for standard error would
// land in it. (The loader and the libraries' initialisers open and close theirs before.) The
// report is the one of a run with the streams open.
TEST(PaskenReportProgram, OpensNoFileOnAClosedStandardStream) {
  TemporaryFolder scratch;
  const std::vector<std::string> arguments = {"--station",
                                              "Tokyo,35.68,139.77,40",
                                              "--start",
                                              "2018-01-21 00:00",
                                              "--days",
                                              "5",
                                              elementData + "/tle-43sats-2018-01.txt"};
  ASSERT_EQ(runPaskenReport(scratch.path(), arguments).exitStatus, 0);
  const std::string undisturbed = fileBytes("Satinfo.txt");
  std::filesystem::remove("Satinfo.txt");

  const std::string command =
      paskenReportCommand(scratch.path(), arguments, "C.UTF-8") + " <&- >&- 2>&-";
  const std::vector<SystemCall> calls =
      systemCallsOf(command, PASKEN_REPORT_EXECUTABLE, "open,openat");
  ASSERT_FALSE(calls.empty()) << "strace ran no pasken-report";
  int nullOpenings = 0;
  for (const SystemCall& call : calls) {
    if (call.name != "open" && call.name != "openat") continue;
    if (namedPath(call) == "/dev/null") {
      EXPECT_EQ(call.result, nullOpenings++) << "/dev/null on each closed stream in turn";
    } else if (nullOpenings > 0 && call.result >= 0) {
      EXPECT_GE(call.result, 3) << namedPath(call) << " opened on a standard stream";
    }
  }
  EXPECT_EQ(nullOpenings, 3);
  EXPECT_EQ(fileBytes("Satinfo.txt"), undisturbed);
}

TEST(PaskenReportInTheCLocale, ReadsItsArgumentsAsUtf8AsPaskenReadsTypedText) {
  TemporaryFolder scratch;
  const RunResult report = runPaskenReport(
      scratch.path(),
      {"--station", "\xe6\x9d\xb1\xe4\xba\xac,35.68,139.77,40", "--start", "2018-01-21 00:00",
       "--days", "1", "--sats", "ISS", elementData + "/tle-10sats-2018-01.txt"},
      "C");
  ASSERT_EQ(report.exitStatus, 0) << report.standardError;
  // 東京 in Shift_JIS in the report's first line.
  EXPECT_NE(fileBytes((std::filesystem::path(scratch.path()) / "Satinfo.txt").string())
                .find("\x93\x8c\x8b\x9e"),
            std::string::npos);
}

}  // namespace
}  // namespace pasken::test
