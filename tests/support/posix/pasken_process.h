// A pasken process that runs while the test goes on: its answers typed into a pipe when the
// test wants, its transcript read from a file at any time, signals sent to it, and its end
// waited for. Runs in pipe mode in a scratch folder, as runPasken does.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/posix/pasken_run.h"

namespace pasken::test {

// The state letter of a process as /proc shows it: R running, S sleeping (waiting), ...
char processState(pid_t pid);

struct ProcessEnd {
  int exitStatus = -1;  // -1 when the process did not exit normally
  int signal = 0;       // the signal that ended it, if one did
};

class PaskenProcess {
 public:
  struct Options {
    Printer printer = Printer::none;
    // Words run before the program, such as {"prlimit", "--fsize=1000"}.
    std::vector<std::string> wrapper;
    // Standard output and error are pipes whose readers have already gone.
    bool outputToNowhere = false;
  };

  // Starts pasken in `folder`; `name` tells the files of its streams apart from another run's.
  PaskenProcess(const std::filesystem::path& folder, const std::string& name, Options options);
  ~PaskenProcess();
  PaskenProcess(const PaskenProcess&) = delete;
  PaskenProcess& operator=(const PaskenProcess&) = delete;

  bool started() const { return pid_ != 0; }
  pid_t pid() const { return pid_; }
  // Types `text` (answers, keys for pauses: one line each) into its standard input.
  void type(const std::string& text);
  // Its standard input ends: a question or a pause that waits then ends the program.
  void endInput();
  void signal(int number);
  // Stops and continues it (SIGSTOP, SIGCONT), for a test that must act while it waits.
  void freeze();
  void thaw();

  // What it has shown so far, UTF-8.
  std::string transcript() const;
  // Waits until the transcript holds `text`; false if the process ends first or a generous
  // while passes (the test then fails and shows the transcript).
  bool waitForTranscript(const std::string& text);
  // Waits until it sleeps (a wait for input, a print server, a lock); false if it ends first
  // or a generous while passes. For a test that must act while it waits for something.
  bool waitUntilSleeping();
  // Waits for its end.
  ProcessEnd wait();
  // Whether it ends within a generous while; if not it is killed (a test of something that
  // must not block then fails instead of hanging).
  bool endsOnItsOwn();
  ProcessEnd end() const { return end_; }

 private:
  void reap(int options);
  bool waitUntil(const std::function<bool()>& condition);

  std::string output_;
  int input_ = -1;
  pid_t pid_ = 0;
  bool ended_ = false;
  ProcessEnd end_;
};

}  // namespace pasken::test
