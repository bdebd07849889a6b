// A program run in a real terminal (a tmux pane) in a scratch folder of its own, with what a
// test wants to know afterwards: the exit status, and whether the terminal's settings are the
// same as before the run.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tests/support/posix/tmux_session.h"
#include "tests/support/temporary_folder.h"

namespace pasken::test {

// What the pause after an error asks for, as a terminal shows it (UTF-8).
inline const std::string pressAnyKey = "任意のキーを押してください";

class TerminalRun {
 public:
  // Runs `commandLine` in the folder workFolder() (created empty, filled by `prepare` before
  // the program starts), in a terminal of `columns` by `rows`.
  explicit TerminalRun(const std::string& commandLine, int columns = 100,
                       const std::function<void(const std::string&)>& prepare = {}, int rows = 30);
  ~TerminalRun();  // ends the terminal before its folder goes

  TmuxSession& terminal() { return *terminal_; }
  const std::string& workFolder() const { return work_; }
  // A file in a folder beside the work folder, for the program to leave a record in.
  std::string recordFile(const std::string& name) const { return record_ + "/" + name; }

  // Waits until the program has ended; its exit status as the shell saw it.
  bool waitForEnd();
  int exitStatus() const;
  // The terminal's settings (stty -g) after the run equal those before.
  bool settingsRestored() const;
  // The process id of the program, a child of the pane's shell; 0 when it is not running.
  int programPid() const;

 private:
  test::TemporaryFolder folder_;
  std::string work_;
  std::string record_;
  std::unique_ptr<TmuxSession> terminal_;
};

// The content of a file, or nothing when there is no such file (yet).
std::string contentIfAny(const std::string& path);

}  // namespace pasken::test
