// The fetch as a user meets it: the real pasken-report fetching from a source on 127.0.0.1
// that the test starts (element_server.py), its cache in a scratch $XDG_CACHE_HOME. The
// cache's age is made by setting its data file's time back, as the hours that pass would.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/predict/fixture_reports.h"
#include "tests/predict/report_runs.h"
#include "tests/support/case_names.h"
#include "tests/support/temporary_folder.h"
#include "version.h"

// POSIX leaves the declaration of environ to the program that uses it.
extern char** environ;

namespace pasken::test {
namespace {

namespace fs = std::filesystem;

// The test's source of element data: element_server.py, serving `data` of the scratch folder
// as `mode` says.
class ElementServer {
 public:
  // Writes the data, mode and log files before the server starts, since their paths are its
  // arguments, then learns the port from the first line that the server prints. A failure on the
  // way throws nothing; it leaves listening() false.
  explicit ElementServer(const fs::path& folder)
      : data_(folder / "served.txt"), mode_(folder / "mode"), log_(folder / "requests.log") {
    writeFileBytes(data_.string(), fileBytes(elementData + "/omm-10sats-2018-01.csv"));
    setMode("data");
    writeFileBytes(log_.string(), "");
    int output[2];
    // Without a pipe pid_ stays -1 and port_ empty, so stop() has nothing to do.
    if (::pipe(output) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The server's standard output becomes the pipe's write end; after that the child needs
    // neither of the original descriptors.
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);
    const std::string script = PREDICT_FETCH_SERVER;
    std::vector<std::string> words = {"/usr/bin/python3", script, data_.string(), mode_.string(),
                                      log_.string()};
    // These pointers reach into the strings of words, so words must not change until the spawn is
    // done.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // A failed spawn leaves the pid unspecified; -1 keeps stop() from signalling some other
    // process.
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    // The parent's own write end is closed by now, so a server that dies before printing gives end
    // of file here instead of a wait without end.
    std::string line;
    char c;
    while (::read(output[0], &c, 1) == 1 && c != '\n') line += c;
    ::close(output[0]);
    port_ = line;
  }
  ~ElementServer() { stop(); }
  ElementServer(const ElementServer&) = delete;
  ElementServer& operator=(const ElementServer&) = delete;

  // May be called more than once: a test stops the server early and the destructor calls this
  // again. Waiting for the process reaps it and makes sure that it is gone before the next fetch;
  // the -1 then keeps a reused pid from being signalled.
  void stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  bool listening() const { return pid_ > 0 && !port_.empty(); }
  // The port is the server's for its whole life, so equal paths give equal addresses within a
  // test. A different path makes an address for which nothing has been cached.
  std::string address(const std::string& path = "/gp.php?GROUP=amateur") const {
    return "http://127.0.0.1:" + port_ + path;
  }
  // Changes the answers of the running server through its mode file; there is no restart, so the
  // address stays the same.
  void setMode(const std::string& mode) { writeFileBytes(mode_.string(), mode + "\n"); }
  void serve(const std::string& bytes) { writeFileBytes(data_.string(), bytes); }

  // The requests so far, one line each: path, If-None-Match, If-Modified-Since, User-Agent.
  std::vector<std::vector<std::string>> requests() const {
    std::vector<std::vector<std::string>> requests;
    std::istringstream log(fileBytes(log_.string()));
    for (std::string line; std::getline(log, line);) {
      std::vector<std::string> fields;
      // A header that was not sent still holds its place as an empty field, which keeps the
      // indexes fixed: a path, two empty fields and an agent give four entries, with the agent at
      // index 3.
      std::istringstream fieldStream(line);
      for (std::string field; std::getline(fieldStream, field, '\t');) fields.push_back(field);
      requests.push_back(fields);
    }
    return requests;
  }

 private:
  fs::path data_, mode_, log_;
  pid_t pid_ = -1;
  std::string port_;
};

// Gives each test its own scratch folder, cache and server. A test runs the program with fetch(),
// then compares three traces of the run: its output, the server's request log and the data files
// in the cache. Between runs, age() stands in for the passing of time.
class ElementFetch : public ::testing::Test {
 protected:
  // Only the path of the cache is set here; the folder is not made, so the first run starts
  // without one.
  ElementFetch() : cacheHome_(fs::path(scratch_.path()) / "cache"), server_(scratch_.path()) {}

  // A failed assertion here keeps the test's body from running without a server.
  void SetUp() override { ASSERT_TRUE(server_.listening()); }

  // pasken-report fetching `addresses` for a report from 2018-01-21 on standard output, with
  // the test's cache, in a C locale without any proxy.
  ReportRun fetch(const std::vector<std::string>& addresses, const std::string& output = "-") {
    // The fixed start lies in the month of the served elements, so the report does not depend on
    // today's date. The timeout of one second keeps the case of the silent server short.
    std::vector<std::string> words = {PASKEN_REPORT_EXECUTABLE,
                                      "--station",
                                      "Tokyo,35.68,139.77,40",
                                      "--start",
                                      "2018-01-21 00:00",
                                      "--fetch-timeout",
                                      "1",
                                      "-o",
                                      output};
    for (const std::string& address : addresses) {
      words.push_back("--source");
      words.push_back(address);
    }
    // The environment is built from nothing rather than copied, so the user's own cache and proxy
    // settings cannot reach the program.
    std::vector<std::string> environment = {"XDG_CACHE_HOME=" + cacheHome_.string(),
                                            "HOME=" + scratch_.path(), "LC_ALL=C.UTF-8"};
    for (char** variable = environ; *variable; ++variable) {
      const std::string entry = *variable;
      // The programs that tests start inherit the sanitizer's settings.
      if (entry.starts_with("LSAN_OPTIONS=") || entry.starts_with("ASAN_OPTIONS=")) {
        environment.push_back(entry);
      }
    }
    const fs::path out = fs::path(scratch_.path()) / "stdout",
                   err = fs::path(scratch_.path()) / "stderr";
    // Output goes to files, not pipes, because the parent reads only after the child has ended; a
    // full pipe would block both. O_TRUNC clears what an earlier run in the same test wrote.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv, envp;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    ReportRun run;
    pid_t pid;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
      int status = 0;
      ::waitpid(pid, &status, 0);
      // A run ended by a signal has no exit status, so run.status then keeps its initial value.
      if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.output = fileBytes(out.string());
    run.errors = fileBytes(err.string());
    return run;
  }

  // The cache's data files.
  std::vector<fs::path> cachedDataFiles() const {
    std::vector<fs::path> files;
    // With the error code, a cache folder that does not exist gives an empty list instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(cacheHome_ / "pasken", error)) {
      if (entry.path().extension() == ".data") files.push_back(entry.path());
    }
    return files;
  }

  // Sets the time of every cached data file `back` into the past from now.
  void age(std::chrono::seconds back) {
    for (const fs::path& file : cachedDataFiles()) {
      // The age is counted from now, not from the file's present time, so repeated calls do not
      // add up.
      fs::last_write_time(file, fs::file_time_type::clock::now() - back);
    }
  }

  std::chrono::seconds ageOf(const fs::path& file) const {
    return std::chrono::duration_cast<std::chrono::seconds>(fs::file_time_type::clock::now() -
                                                            fs::last_write_time(file));
  }

  // The order matters: the cache path and the server are built from the scratch folder's path, and
  // destruction in reverse order stops the server before its files go.
  TemporaryFolder scratch_;
  fs::path cacheHome_;
  ElementServer server_;
  // The data as first served; serve() does not change this copy.
  const std::string served_ = fileBytes(elementData + "/omm-10sats-2018-01.csv");
  // 11,400 seconds, or 3 hours 10 minutes: past the two hours in which nothing is asked, and far
  // enough from 3 and 4 hours that the warning reads "3 hours" however long the run takes.
  static constexpr std::chrono::seconds threeHours{3 * 3600 + 600};
};

TEST_F(ElementFetch, FirstFetchFillsTheCacheAndASecondWithinTwoHoursAsksNothing) {
  const ReportRun first = fetch({server_.address()});
  ASSERT_EQ(first.status, 0) << first.errors;
  EXPECT_EQ(first.errors, "");
  EXPECT_EQ(sectionsOfReport(first.output).size(), 10u);
  // ASSERT, not EXPECT, since the next lines index into the list.
  ASSERT_EQ(server_.requests().size(), 1u);
  EXPECT_EQ(server_.requests()[0][1], "") << "nothing cached to name yet";
  EXPECT_EQ(server_.requests()[0][3], "Pasken/" + std::string(version) + " (pasken-report)");
  ASSERT_EQ(cachedDataFiles().size(), 1u);
  EXPECT_EQ(fileBytes(cachedDataFiles()[0].string()), served_);

  // 100 seconds short of the two hours (7200), which leaves the second run time to start.
  age(std::chrono::seconds(7100));
  const ReportRun second = fetch({server_.address()});
  EXPECT_EQ(second.status, 0) << second.errors;
  EXPECT_EQ(second.errors, "");
  EXPECT_EQ(second.output, first.output);
  EXPECT_EQ(server_.requests().size(), 1u) << "asked again within two hours";
}

TEST_F(ElementFetch, AfterTwoHoursAsksWithTheValidatorsAndA304KeepsTheCache) {
  ASSERT_EQ(fetch({server_.address()}).status, 0);
  age(threeHours);
  const ReportRun again = fetch({server_.address()});
  EXPECT_EQ(again.status, 0) << again.errors;
  EXPECT_EQ(again.errors, "");
  EXPECT_EQ(sectionsOfReport(again.output).size(), 10u);
  const auto requests = server_.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_NE(requests[1][1], "") << "If-None-Match";
  // A date in 2018 cannot come from the data file's own time, which was just set to about three
  // hours ago; it must have been kept from the first answer.
  EXPECT_EQ(requests[1][2], "Sun, 21 Jan 2018 00:00:00 GMT") << "If-Modified-Since";
  ASSERT_EQ(cachedDataFiles().size(), 1u);
  EXPECT_EQ(fileBytes(cachedDataFiles()[0].string()), served_);
  // The file was set back more than three hours, so an age below one hour shows that the program
  // renewed its time.
  EXPECT_LT(ageOf(cachedDataFiles()[0]), std::chrono::hours(1)) << "the 304 confirmed the data";

  // Confirmed data waits another two hours.
  EXPECT_EQ(fetch({server_.address()}).status, 0);
  EXPECT_EQ(server_.requests().size(), 2u);
}

TEST_F(ElementFetch, AfterTwoHoursNewDataReplacesTheCache) {
  ASSERT_EQ(fetch({server_.address()}).status, 0);
  age(threeHours);
  // The header and the first two satellites' rows.
  std::string fewer;
  std::istringstream lines(served_);
  std::string line;
  // Three lines are the header and two satellites, hence the two sections expected below.
  for (int count = 0; count < 3 && std::getline(lines, line); ++count) fewer += line + "\n";
  server_.serve(fewer);
  const ReportRun again = fetch({server_.address()});
  EXPECT_EQ(again.status, 0) << again.errors;
  EXPECT_EQ(sectionsOfReport(again.output).size(), 2u);
  ASSERT_EQ(cachedDataFiles().size(), 1u);
  // The new data takes the place of the old: the other eight satellites are not carried over.
  EXPECT_EQ(fileBytes(cachedDataFiles()[0].string()), fewer);
}

TEST_F(ElementFetch, ARedirectToTheDataIsFollowedAndTheDataKept) {
  server_.setMode("redirect");
  const ReportRun run = fetch({server_.address()});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(sectionsOfReport(run.output).size(), 10u);
  const auto requests = server_.requests();
  // One request for the address given and one for the place it redirects to.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1][0], "/moved/gp.php?GROUP=amateur");
  ASSERT_EQ(cachedDataFiles().size(), 1u);
  EXPECT_EQ(fileBytes(cachedDataFiles()[0].string()), served_) << "not the redirect's notice";
}

// An answer that is no element data, and how the program's message about it begins.
struct FailingSource {
  const char* name;
  const char* mode;
  const char* why;  // what the warning says of the source's answer (the element readers go on)
};

// Adds only the parameter; server, cache and helpers are those of ElementFetch.
class ElementFetchFailure : public ElementFetch,
                            public ::testing::WithParamInterface<FailingSource> {};

// Whatever a source answers instead of element data, the cache holds what it held; the
// report is made from it, with a warning that says how old it is. Without a cache there is
// nothing to make the report from.
TEST_P(ElementFetchFailure, KeepsTheCacheAndWarnsWithItsAge) {
  const FailingSource& source = GetParam();
  // The server still answers properly here, so that the failing run has a cache to fall back on.
  ASSERT_EQ(fetch({server_.address()}).status, 0);
  age(threeHours);
  server_.setMode(source.mode);
  const ReportRun run = fetch({server_.address()});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(sectionsOfReport(run.output).size(), 10u);
  // Only the start and the end of the warning are compared, because a reason such as "the answer:"
  // goes on with words that the case does not give.
  EXPECT_TRUE(run.errors.starts_with("pasken-report: warning: cannot fetch " + server_.address() +
                                     ": " + source.why))
      << run.errors;
  EXPECT_TRUE(run.errors.ends_with("; using the element data fetched 3 hours ago\n")) << run.errors;
  // One line break means one warning, with nothing else on standard error.
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1);
  ASSERT_EQ(cachedDataFiles().size(), 1u);
  EXPECT_EQ(fileBytes(cachedDataFiles()[0].string()), served_);
  // Had the failed fetch renewed the file's time, the next run would take the old data for fresh
  // and ask nothing for two hours.
  EXPECT_GT(ageOf(cachedDataFiles()[0]), std::chrono::hours(3)) << "a failure confirms nothing";

  // The server fails in the same way, but this address has no cached data, so the run must fail
  // too.
  const std::string otherAddress = server_.address("/gp.php?GROUP=weather");
  const ReportRun uncached = fetch({otherAddress}, "Satinfo.txt");
  EXPECT_EQ(uncached.status, 69);
  EXPECT_TRUE(uncached.errors.starts_with("pasken-report: cannot fetch " + otherAddress + ": " +
                                          source.why))
      << uncached.errors;
  EXPECT_TRUE(uncached.errors.ends_with("; no element data fetched before to use\n"))
      << uncached.errors;
  // The relative path means the same file here as for the program, which inherits the test's
  // working folder.
  EXPECT_FALSE(fs::exists("Satinfo.txt"));
  // The failed fetch left no data file for the second address.
  EXPECT_EQ(cachedDataFiles().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ElementFetchFailure,
    ::testing::Values(FailingSource{"HtmlPage", "html", "the answer:"},
                      FailingSource{"EmptyBody", "empty", "the answer is empty"},
                      FailingSource{"ServerError", "error", "the server answers with status 500"},
                      FailingSource{"Silence", "silent", "the server does not answer (timed out)"},
                      FailingSource{"RedirectLoop", "loop",
                                    "more than 5 redirects (a redirect loop?)"}),
    [](const auto& info) { return caseName(info.param.name); });

// A file where the cache folder should be: the report is made all the same, and the next run
// asks again, having nothing kept.
TEST_F(ElementFetch, ACacheThatCannotBeWrittenCostsARequestNotTheReport) {
  // With a plain file in its place, no folder can be made below this path.
  writeFileBytes(cacheHome_.string(), "not a folder");
  for (int run = 1; run <= 2; ++run) {
    const ReportRun fetched = fetch({server_.address()});
    EXPECT_EQ(fetched.status, 0) << fetched.errors;
    EXPECT_EQ(sectionsOfReport(fetched.output).size(), 10u);
    EXPECT_TRUE(fetched.errors.starts_with(
        "pasken-report: warning: the fetched data is not kept: cannot make the cache folder "))
        << fetched.errors;
    // The count grows with each run: 1 after the first, 2 after the second.
    EXPECT_EQ(server_.requests().size(), static_cast<std::size_t>(run));
  }
  EXPECT_EQ(fileBytes(cacheHome_.string()), "not a folder");
}

TEST_F(ElementFetch, OfflineTheCacheServesWithItsAge) {
  ASSERT_EQ(fetch({server_.address()}).status, 0);
  const std::string address = server_.address();
  // stop() returns once the process has ended, so the runs below find nobody listening.
  server_.stop();
  // Within two hours nothing is asked, so nothing is missed.
  ReportRun run = fetch({address});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
  // 50 hours are 2 days of 24 hours and 2 hours more, as the warning must put it.
  age(std::chrono::hours(50));
  run = fetch({address});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(sectionsOfReport(run.output).size(), 10u);
  EXPECT_NE(run.errors.find("; using the element data fetched 2 days 2 hours ago\n"),
            std::string::npos)
      << run.errors;
}

}  // namespace
}  // namespace pasken::test
