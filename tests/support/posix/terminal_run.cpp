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
  // terminal's settings around the run and the exit status. When the terminal closes, the
  // shell's SIGHUP waits for the program to end, and the shell then records the status and
  // ends: the shell's end sends the program's process group SIGHUP and SIGCONT, and a SIGCONT
  // that comes while a sanitizer build's leak check stops the program at its exit cancels that
  // stop, for which the check then waits forever, the program spinning.
  const std::string status = record_ + "/status";
  // Inside the trap's double quotes the dollar sign is escaped, for the trap's own run.
  const auto recordStatus = [&](const std::string& dollar) {
    return "echo " + dollar + "ended > '" + status + ".tmp'; mv '" + status + ".tmp' '" + status +
           "'";
  };
  std::string script = "ended=; trap \"ended=\\${ended:-\\$?}; " + recordStatus("\\$") +
                       "; exit 129\" HUP; cd '" + work_ + "' && stty -g > '" + record_ +
                       "/before'; " + commandLine + "; ended=$?; stty -g > '" + record_ +
                       "/after'; " + recordStatus("$") + "; exec sleep 600";
  terminal_ = std::make_unique<TmuxSession>(script, columns, rows);
}

TerminalRun::~TerminalRun() { terminal_.reset(); }

bool TerminalRun::waitForEnd() {
  // The script renames status.tmp to status last, so once this name exists the status is complete
  // and the settings after the run are recorded.
  return waitUntil([&] { return std::filesystem::exists(record_ + "/status"); });
}

int TerminalRun::exitStatus() const { return std::stoi(contentIfAny(record_ + "/status")); }

bool TerminalRun::settingsRestored() const {
  std::string before = contentIfAny(record_ + "/before");
  // Two missing files would both read as empty and compare equal, hence the check for content.
  return !before.empty() && before == contentIfAny(record_ + "/after");
}

int TerminalRun::programPid() const {
  int shell = terminal_->panePid();
  std::istringstream children(contentIfAny("/proc/" + std::to_string(shell) + "/task/" +
                                           std::to_string(shell) + "/children"));
  // An empty list of children leaves this 0; otherwise the first child is taken.
  int pid = 0;
  children >> pid;
  return pid;
}

}  // namespace pasken::test
