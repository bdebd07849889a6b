#include "tests/support/posix/system_call_trace.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/support/posix/shell_command.h"

namespace pasken::test {

namespace {

// One line of strace -f's log: "1234 openat(AT_FDCWD, \"x\", O_RDONLY) = 3". Lines of a call
// that another process interrupted ("<unfinished ...>", "<... resumed>"), exits and signals are
// not calls and are left out; strace writes no such line for a process that runs alone.
bool parsedCall(const std::string& line, SystemCall& call) {
  std::size_t end = 0;
  try {
    call.process = static_cast<pid_t>(std::stol(line, &end));
  } catch (const std::exception&) {
    return false;
  }
  const std::size_t open = line.find('(', end);
  const std::size_t equals = line.rfind(") = ");
  if (open == std::string::npos || equals == std::string::npos || equals < open) return false;
  std::size_t nameStart = line.find_first_not_of(' ', end);
  call.name = line.substr(nameStart, open - nameStart);
  if (call.name.empty() || call.name.find_first_of(" <+-") != std::string::npos) return false;
  call.arguments = line.substr(open + 1, equals - open - 1);
  try {
    call.result = std::stol(line.substr(equals + 4));
  } catch (const std::exception&) {
    call.result = -1;
  }
  return true;
}

}  // namespace

std::vector<SystemCall> systemCallsOf(const std::string& command, const std::string& program,
                                      const std::string& calls) {
  const std::string log = std::filesystem::temp_directory_path() /
                          ("pasken-strace-" + std::to_string(::getpid()) + ".log");
  // Whole strings (paths are longer than the 32 bytes strace shows by default).
  std::string traced = "strace -f -qq -s 4096 -o ";
  traced += shellQuoted(log);
  traced += " -e trace=execve,";
  traced += calls;
  traced += " sh -c ";
  traced += shellQuoted(command);
  traced += " >/dev/null 2>&1";
  std::system(traced.c_str());

  std::vector<SystemCall> result;
  std::ifstream in(log);
  bool started = false;
  for (std::string line; std::getline(in, line);) {
    SystemCall call;
    if (!parsedCall(line, call)) continue;
    if (!started && call.name == "execve" && call.result == 0 && namedPath(call) == program)
      started = true;
    if (started) result.push_back(std::move(call));
  }
  std::filesystem::remove(log);
  return result;
}

std::string namedPath(const SystemCall& call) {
  const std::size_t open = call.arguments.find('"');
  if (open == std::string::npos) return "";
  const std::size_t close = call.arguments.find('"', open + 1);
  return close == std::string::npos ? "" : call.arguments.substr(open + 1, close - open - 1);
}

}  // namespace pasken::test
