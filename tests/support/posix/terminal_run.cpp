#include "tests/support/posix/terminal_run.h"

#include <filesystem>
#include <sstream>

#include "tests/support/temporary_folder.h"

namespace pasken::test {

std::string contentIfAny(const std::string& path) {
  return std::filesystem::exists(path) ? test::fileBytes(path) : std::string();
}

TerminalRun::TerminalRun(const std::string& commandLine, int columns,
                         const std::function<void(const std::string&)>& prepare, int rows) {
  work_ = folder_.path() + "/work";
  record_ = folder_.path() + "/record";
  std::filesystem::create_directory(work_);
  std::filesystem::create_directory(record_);
  if (prepare) prepare(work_);
  // The shell outlives the program so that the screen can still be read; it records the
  // terminal's settings around the run and the exit status.
  std::string script = "cd '" + work_ + "' && stty -g > '" + record_ + "/before'; " + commandLine +
                       "; echo $? > '" + record_ + "/status.tmp'; stty -g > '" + record_ +
                       "/after'; mv '" + record_ + "/status.tmp' '" + record_ +
                       "/status'; exec sleep 600";
  terminal_ = std::make_unique<TmuxSession>(script, columns, rows);
}

TerminalRun::~TerminalRun() { terminal_.reset(); }

bool TerminalRun::waitForEnd() {
  return waitUntil([&] { return std::filesystem::exists(record_ + "/status"); });
}

int TerminalRun::exitStatus() const { return std::stoi(contentIfAny(record_ + "/status")); }

bool TerminalRun::settingsRestored() const {
  std::string before = contentIfAny(record_ + "/before");
  return !before.empty() && before == contentIfAny(record_ + "/after");
}

int TerminalRun::programPid() const {
  int shell = terminal_->panePid();
  std::istringstream children(contentIfAny("/proc/" + std::to_string(shell) + "/task/" +
                                           std::to_string(shell) + "/children"));
  int pid = 0;
  children >> pid;
  return pid;
}

}  // namespace pasken::test
