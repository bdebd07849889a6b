/*
 * Starts the program with posix_spawnp, its standard input a pipe that the test holds and its
 * standard output normally a file that can be read again at any moment. The waits with a time
 * limit share waitUntil, which polls a condition and reaps the child between two looks. The end is
 * recorded in reap, and ended_ then keeps the destructor and wait from waiting for the same child
 * twice.
 */
#include "tests/support/posix/pasken_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "tests/support/temporary_folder.h"

namespace pasken::test {

char processState(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The name in parentheses may itself hold ") ", so the search runs from the right: "42 (a) b) S
  // 1" gives S. A process that is gone leaves the line empty, which gives '?'.
  const auto afterName = line.rfind(") ");
  return afterName == std::string::npos ? '?' : line[afterName + 2];
}

PaskenProcess::PaskenProcess(const std::filesystem::path& folder, const std::string& name,
                             Options options)
    : output_(folder.string() + "." + name + ".stdout") {
  int input[2];
  // The write end is closed on exec: a copy in the child would keep its input from ending after
  // endInput.
  if (::pipe(input) != 0) return;
  ::fcntl(input[1], F_SETFD, FD_CLOEXEC);
  input_ = input[1];
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], 0);
  posix_spawn_file_actions_addclose(&actions, input[0]);
  int nowhere[2] = {-1, -1};
  // The read end is closed before the spawn, so the child's writes meet a broken pipe at once.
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
  // The actions run in the order they were added, so a relative output_ is opened before the
  // directory changes.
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
  // The first word, the wrapper's if there is one, is looked up on PATH. A failed spawn leaves
  // pid_ unspecified, hence the reset to 0 that started() relies on.
  if (posix_spawnp(&pid_, arguments[0], &actions, nullptr, arguments.data(),
                   environmentPointers.data()) != 0) {
    pid_ = 0;
  }
  posix_spawn_file_actions_destroy(&actions);
  ::close(input[0]);
  if (nowhere[1] >= 0) ::close(nowhere[1]);
}

PaskenProcess::~PaskenProcess() {
  if (pid_ && !ended_) {
    ::kill(pid_, SIGKILL);
    // SIGKILL ends a frozen child too, so this wait returns.
    wait();
  }
  if (input_ >= 0) ::close(input_);
  std::filesystem::remove(output_);
}

void PaskenProcess::type(const std::string& text) {
  if (input_ >= 0 && ::write(input_, text.data(), text.size()) < 0) endInput();
}

void PaskenProcess::endInput() {
  if (input_ >= 0) ::close(input_);
  input_ = -1;
}

void PaskenProcess::signal(int number) { ::kill(pid_, number); }
void PaskenProcess::freeze() { ::kill(pid_, SIGSTOP); }
void PaskenProcess::thaw() { ::kill(pid_, SIGCONT); }

std::string PaskenProcess::transcript() const { return fileBytes(output_); }

bool PaskenProcess::waitForTranscript(const std::string& text) {
  return waitUntil([&] { return transcript().find(text) != std::string::npos; });
}

bool PaskenProcess::waitUntilSleeping() {
  return waitUntil([&] { return processState(pid_) == 'S'; });
}

ProcessEnd PaskenProcess::wait() {
  if (pid_ && !ended_) reap(0);
  return end_;
}

bool PaskenProcess::endsOnItsOwn() {
  const bool ended = waitUntil([&] { return ended_; });
  if (!ended) {
    ::kill(pid_, SIGKILL);
    wait();
  }
  return ended;
}

void PaskenProcess::reap(int options) {
  int status = 0;
  // With WNOHANG the result is 0 while the child still runs, and nothing is recorded.
  if (::waitpid(pid_, &status, options) != pid_) return;
  ended_ = true;
  if (WIFEXITED(status)) end_.exitStatus = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) end_.signal = WTERMSIG(status);
}

bool PaskenProcess::waitUntil(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto giveUp = std::chrono::steady_clock::now() + 30s;
  for (;;) {
    if (condition()) return true;
    // The condition has been tested again since the reap that saw the end, so text written just
    // before the exit is still found.
    if (ended_ || std::chrono::steady_clock::now() > giveUp) return false;
    reap(WNOHANG);
    if (!ended_) std::this_thread::sleep_for(10ms);
  }
}

}  // namespace pasken::test
