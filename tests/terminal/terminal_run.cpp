/*
 * Runs a command line in a shell inside a tmux session and leaves files behind from which its
 * outcome can be read. The constructor makes a temporary folder with a work folder for the program
 * and a record folder for the shell's notes, then starts the script. The status file appears last,
 * so waitForEnd must succeed before exitStatus or settingsRestored is asked.
 */
#include "terminal_run.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pasken::test {

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

bool fileExists(const std::string& path) { return std::filesystem::exists(path); }

TerminalRun::TerminalRun(const std::string& commandLine, int columns,
                         const std::function<void(const std::string&)>& prepare) {
  // mkdtemp replaces the six X characters in place, so the string needs a writable buffer and
  // afterwards holds the folder's real path.
  std::string pattern = (std::filesystem::temp_directory_path() / "pasken-terminal-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
  base_ = pattern;
  work_ = base_ + "/work";
  record_ = base_ + "/record";
  std::filesystem::create_directory(work_);
  std::filesystem::create_directory(record_);
  if (prepare) prepare(work_);
  // The shell outlives the program so that the screen can still be read; it records the
  // terminal's settings around the run and the exit status.
  std::string script = "cd '" + work_ + "' && stty -g > '" + record_ + "/before'; " +
                       commandLine + "; echo $? > '" + record_ + "/status.tmp'; stty -g > '" +
                       record_ + "/after'; mv '" + record_ + "/status.tmp' '" + record_ +
                       "/status'; exec sleep 600";
  terminal_ = std::make_unique<TmuxSession>(script, columns);
}

TerminalRun::~TerminalRun() {
  // The session ends before its folders are removed, and the error code keeps remove_all from
  // throwing out of the destructor.
  terminal_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(base_, ignored);
}

bool TerminalRun::waitForEnd() {
  return waitUntil([&] { return fileExists(record_ + "/status"); });
}

int TerminalRun::exitStatus() const { return std::stoi(readFile(record_ + "/status")); }

bool TerminalRun::settingsRestored() const {
  std::string before = readFile(record_ + "/before");
  // A missing file reads as empty text, so two missing records would otherwise compare equal.
  return !before.empty() && before == readFile(record_ + "/after");
}

int TerminalRun::programPid() const {
  int shell = terminal_->panePid();
  std::istringstream children(
      readFile("/proc/" + std::to_string(shell) + "/task/" + std::to_string(shell) + "/children"));
  // With no child the extraction fails and the result is 0.
  int pid = 0;
  children >> pid;
  return pid;
}

}  // namespace pasken::test
