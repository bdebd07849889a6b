// A pasken process that runs while the test goes on: its answers typed into a pipe when the
// test wants, its transcript read from a file at any time, signals sent to it, and its end
// waited for. Runs in pipe mode in a scratch folder, as runPasken does.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/posix/pasken_run.h"

namespace pasken::test {

// The state letter of a process as /proc shows it: R running, S sleeping (waiting), ...
inline char processState(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const auto afterName = line.rfind(") ");
  return afterName == std::string::npos ? '?' : line[afterName + 2];
}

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
  PaskenProcess(const std::filesystem::path& folder, const std::string& name, Options options)
      : output_(folder.string() + "." + name + ".stdout") {
    int input[2];
    if (::pipe(input) != 0) return;
    ::fcntl(input[1], F_SETFD, FD_CLOEXEC);
    input_ = input[1];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_addclose(&actions, input[0]);
    int nowhere[2] = {-1, -1};
    if (options.outputToNowhere && ::pipe(nowhere) == 0) {
      posix_spawn_file_actions_adddup2(&actions, nowhere[1], 1);
      posix_spawn_file_actions_adddup2(&actions, nowhere[1], 2);
      posix_spawn_file_actions_addclose(&actions, nowhere[1]);
      ::close(nowhere[0]);
    } else {
      posix_spawn_file_actions_addopen(&actions, 1, output_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                       0600);
      posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

    std::vector<std::string> environment = childEnvironment(folder, options.printer);
    std::vector<char*> environmentPointers;
    for (std::string& entry : environment) environmentPointers.push_back(entry.data());
    environmentPointers.push_back(nullptr);
    std::vector<std::string> words = options.wrapper;
    words.push_back(PASKEN_EXECUTABLE);
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (posix_spawnp(&pid_, arguments[0], &actions, nullptr, arguments.data(),
                     environmentPointers.data()) != 0) {
      pid_ = 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    if (nowhere[1] >= 0) ::close(nowhere[1]);
  }
  ~PaskenProcess() {
    if (pid_ && !ended_) {
      ::kill(pid_, SIGKILL);
      wait();
    }
    if (input_ >= 0) ::close(input_);
    std::filesystem::remove(output_);
  }
  PaskenProcess(const PaskenProcess&) = delete;
  PaskenProcess& operator=(const PaskenProcess&) = delete;

  bool started() const { return pid_ != 0; }
  pid_t pid() const { return pid_; }
  // Types `text` (answers, keys for pauses: one line each) into its standard input.
  void type(const std::string& text) {
    if (input_ >= 0 && ::write(input_, text.data(), text.size()) < 0) endInput();
  }
  // Its standard input ends: a question or a pause that waits then ends the program.
  void endInput() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
  }
  void signal(int number) { ::kill(pid_, number); }
  // Stops and continues it (SIGSTOP, SIGCONT), for a test that must act while it waits.
  void freeze() { ::kill(pid_, SIGSTOP); }
  void thaw() { ::kill(pid_, SIGCONT); }

  // What it has shown so far, UTF-8.
  std::string transcript() const { return fileBytes(output_); }
  // Waits until the transcript holds `text`; false if the process ends first or a generous
  // while passes (the test then fails and shows the transcript).
  bool waitForTranscript(const std::string& text) {
    return waitUntil([&] { return transcript().find(text) != std::string::npos; });
  }
  // Waits for its end.
  ProcessEnd wait() {
    if (pid_ && !ended_) reap(0);
    return end_;
  }
  // Whether it ends within a generous while; if not it is killed (a test of something that
  // must not block then fails instead of hanging).
  bool endsOnItsOwn() {
    const bool ended = waitUntil([&] { return ended_; });
    if (!ended) {
      ::kill(pid_, SIGKILL);
      wait();
    }
    return ended;
  }
  ProcessEnd end() const { return end_; }

 private:
  void reap(int options) {
    int status = 0;
    if (::waitpid(pid_, &status, options) != pid_) return;
    ended_ = true;
    if (WIFEXITED(status)) end_.exitStatus = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) end_.signal = WTERMSIG(status);
  }

  template <class Condition>
  bool waitUntil(Condition condition) {
    using namespace std::chrono_literals;
    const auto giveUp = std::chrono::steady_clock::now() + 30s;
    for (;;) {
      if (condition()) return true;
      if (ended_ || std::chrono::steady_clock::now() > giveUp) return false;
      reap(WNOHANG);
      if (!ended_) std::this_thread::sleep_for(10ms);
    }
  }

  std::string output_;
  int input_ = -1;
  pid_t pid_ = 0;
  bool ended_ = false;
  ProcessEnd end_;
};

}  // namespace pasken::test
