/*
 * Runs a program in a child process whose standard streams are files, and gives back its exit
 * status and what it wrote. The parent prepares the answers, environment and arguments before the
 * fork; the child redirects its streams, enters the folder, gives up root if asked and becomes the
 * program. The parent waits, reads the files and removes them. A step that fails in the child
 * reaches the parent only as an exit status.
 */
#include "tests/support/posix/unprivileged_run.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "tests/support/temporary_folder.h"

namespace pasken::test {

namespace {

constexpr uid_t nobody = 65534;
// The parent turns this status into nullopt, so a program run here must not use 125 for a result
// of its own.
constexpr int cannotRunUnprivileged = 125;
constexpr int couldNotStart = 126;

bool giveUpRoot() {
  if (::geteuid() != 0) return true;
  // The user id goes last: setgroups and setgid need the root rights that setuid gives up for
  // good.
  return ::setgroups(0, nullptr) == 0 && ::setgid(nobody) == 0 && ::setuid(nobody) == 0;
}

void redirect(int stream, const std::string& file, int flags) {
  // O_CLOEXEC closes this descriptor at execve; the copy that dup2 makes does not inherit the flag
  // and stays open for the program.
  const int descriptor = ::open(file.c_str(), flags | O_CLOEXEC, 0600);
  if (descriptor < 0 || ::dup2(descriptor, stream) < 0) ::_exit(couldNotStart);
}

}  // namespace

std::optional<RunResult> runPaskenUnprivileged(const std::filesystem::path& folder,
                                               const std::string& answers) {
  return runProgram(PASKEN_EXECUTABLE, folder, answers, Rights::unprivileged);
}

std::optional<RunResult> runProgram(const std::string& programPath,
                                    const std::filesystem::path& folder, const std::string& answers,
                                    Rights rights) {
  // The files stand beside the folder, as "/tmp/x.answers" for "/tmp/x", so the program does not
  // meet them among its own. A path with a slash at its end would put them inside.
  const std::string input = folder.string() + ".answers";
  const std::string output = folder.string() + ".stdout";
  const std::string errors = folder.string() + ".stderr";
  writeFileBytes(input, answers);
  std::vector<std::string> environment = childEnvironment(folder, Printer::none);
  // These point into the strings of `environment`, which must not change or go before execve has
  // read them.
  std::vector<char*> environmentPointers;
  for (std::string& entry : environment) environmentPointers.push_back(entry.data());
  environmentPointers.push_back(nullptr);
  std::string program = programPath;
  char* arguments[] = {program.data(), nullptr};

  const pid_t child = ::fork();
  if (child == 0) {
    // The streams are opened while the child still has the test's rights.
    redirect(0, input, O_RDONLY);
    redirect(1, output, O_WRONLY | O_CREAT | O_TRUNC);
    redirect(2, errors, O_WRONLY | O_CREAT | O_TRUNC);
    if (::chdir(folder.c_str()) != 0) ::_exit(couldNotStart);
    // Without root, the program and its folder must still be reachable.
    if (rights == Rights::unprivileged &&
        !(giveUpRoot() && ::access(program.c_str(), X_OK) == 0 && ::access(".", R_OK | X_OK) == 0))
      ::_exit(cannotRunUnprivileged);
    ::execve(program.c_str(), arguments, environmentPointers.data());
    ::_exit(couldNotStart);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  RunResult result;
  // After an end by a signal, exitStatus keeps the value that RunResult starts with.
  if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  result.transcript = fileBytes(output);
  result.standardError = fileBytes(errors);
  for (const std::string& file : {input, output, errors}) std::filesystem::remove(file);
  if (result.exitStatus == cannotRunUnprivileged) return std::nullopt;
  return result;
}

void openToEveryone(const std::filesystem::path& folder) {
  std::filesystem::permissions(folder, std::filesystem::perms::all);
}

}  // namespace pasken::test
