/*
 * Gives a test a CUPS server of its own: a script starts it in a fresh folder, then this process's
 * environment is pointed at it, so that library calls, lpadmin and child processes reach it. Jobs
 * are read through the CUPS library, and freeze and thaw find the server by the pid file in its
 * folder. The destructor puts the saved variables back; as the environment belongs to the whole
 * process, objects that overlap must go in the reverse order of their making.
 */
#include "tests/support/posix/private_print_server.h"

#include <cups/cups.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "tests/support/posix/shell_command.h"

namespace pasken::test {

namespace {

const std::filesystem::path script =
    std::filesystem::path(PASKEN_PRINTING_TESTS) / "private_cupsd.sh";

void setVariable(const std::string& name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name.c_str(), value->c_str(), 1);
  } else {
    unsetenv(name.c_str());
  }
}

// Keeps an unset variable apart from an empty one, so that the destructor can unset it again.
std::optional<std::string> variable(const std::string& name) {
  const char* value = getenv(name.c_str());
  return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

PrivatePrintServer::PrivatePrintServer(Setup setup) {
  char name[] = "/tmp/pasken-cups-XXXXXX";
  if (!mkdtemp(name)) throw std::runtime_error("no temporary folder for the print server");
  folder_ = name;
  if (setup != Setup::noServer) {
    // No destructor runs for an object whose constructor throws, so the folder has to be removed
    // here.
    try {
      runScript(std::string("start ") + shellQuoted(folder_.string()) +
                (setup == Setup::noPrinter ? " --no-printer" : ""));
    } catch (...) {
      std::error_code ignored;
      std::filesystem::remove_all(folder_, ignored);
      throw;
    }
    started_ = true;
  }
  // This follows the start, so a failed start leaves the variables untouched.
  for (const auto& [name, value] : environment()) {
    savedEnvironment_[name] = variable(name);
    setVariable(name, value);
  }
  cupsSetServer(nullptr);  // forget the server an earlier test used; read CUPS_SERVER again
}

PrivatePrintServer::~PrivatePrintServer() {
  // A stopped process answers nothing, so it must go on before the script is told to stop it.
  if (frozen_) thaw();
  for (const auto& [name, value] : savedEnvironment_) setVariable(name, value);
  cupsSetServer(nullptr);
  if (started_) runScript("stop " + shellQuoted(folder_.string()));
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

// HOME moves because CUPS clients read a user's own settings from there; LPDEST and PRINTER would
// override the server's default destination.
std::map<std::string, std::optional<std::string>> PrivatePrintServer::environment() const {
  return {{"CUPS_SERVER", (folder_ / "cups.sock").string()},
          {"CUPS_SERVERROOT", folder_.string()},
          {"HOME", (folder_ / "home").string()},
          {"LPDEST", std::nullopt},
          {"PRINTER", std::nullopt}};
}

void PrivatePrintServer::runScript(const std::string& arguments) {
  const std::string command = "sh " + shellQuoted(script.string()) + " " + arguments;
  const int status = std::system(command.c_str());
  // std::system returns a wait status, not the exit status itself, or -1 when no child could be
  // made.
  if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("failed: " + command);
  }
}

std::vector<PrivatePrintServer::Job> PrivatePrintServer::jobs() {
  cups_job_t* found = nullptr;
  // No queue name and a 0 for "my jobs" ask for the jobs of all queues and users. An error gives
  // -1, and the result is then empty.
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &found, nullptr, 0, CUPS_WHICHJOBS_ALL);
  std::vector<Job> jobs;
  for (int i = 0; i < count; ++i) {
    Job job;
    job.id = found[i].id;
    job.destination = found[i].dest ? found[i].dest : "";
    job.title = found[i].title ? found[i].title : "";
    job.state = found[i].state;
    job.pdf = folder_ / "out" / (std::to_string(job.id) + ".pdf");
    jobs.push_back(job);
  }
  cupsFreeJobs(count, found);
  std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
  return jobs;
}

std::vector<PrivatePrintServer::Job> PrivatePrintServer::finishedJobs() {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  for (;;) {
    std::vector<Job> now = jobs();
    // The IPP states are ordered: pending, held and processing come before stopped, while stopped,
    // canceled, aborted and completed count as done.
    const bool busy = std::any_of(now.begin(), now.end(),
                                  [](const Job& job) { return job.state < IPP_JSTATE_STOPPED; });
    if (!busy) return now;
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "print jobs still not done in " << folder_;
      return now;
    }
    std::this_thread::sleep_for(10ms);
  }
}

// name and options enter the command unquoted, so the shell splits options into separate words and
// name must be a plain word. After -p, -E enables the queue and lets it accept jobs.
void PrivatePrintServer::addPrinter(const std::string& name, const std::string& options) {
  const std::string command =
      "lpadmin -p " + name + " -v pdfstore:" + (folder_ / "out").string() + " -P " +
      shellQuoted((std::filesystem::path(PASKEN_PRINTING_TESTS) / "pdfstore.ppd").string()) + " " +
      options + " -E 2>/dev/null";
  if (std::system(command.c_str()) != 0) ADD_FAILURE() << command << " failed";
}

void PrivatePrintServer::removePrinter() {
  const int status = std::system("lpadmin -x pdfstore");
  if (status != 0) ADD_FAILURE() << "lpadmin -x pdfstore failed";
}

namespace {

pid_t serverProcess(const std::filesystem::path& folder) {
  // Stays 0 when the file is missing; the callers check for that, as kill with 0 would signal the
  // test's own process group.
  pid_t pid = 0;
  std::ifstream(folder / "cupsd.pid") >> pid;
  return pid;
}

}  // namespace

void PrivatePrintServer::freeze() {
  const pid_t pid = serverProcess(folder_);
  if (pid <= 0 || ::kill(pid, SIGSTOP) != 0) ADD_FAILURE() << "cannot stop the print server";
  frozen_ = true;
}

void PrivatePrintServer::thaw() {
  const pid_t pid = serverProcess(folder_);
  if (pid <= 0 || ::kill(pid, SIGCONT) != 0) ADD_FAILURE() << "cannot continue the print server";
  frozen_ = false;
}

}  // namespace pasken::test
