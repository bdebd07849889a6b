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
  // strace pads a short call with blanks before its result: "fsync(4)          = 0".
  const std::size_t open = line.find('(', end);
  const std::size_t resultAt = line.rfind(" = ");
  if (open == std::string::npos || resultAt == std::string::npos || resultAt < open) return false;
  const std::size_t closeAt = line.find_last_not_of(' ', resultAt);
  if (line[closeAt] != ')') return false;
  const std::size_t nameStart = line.find_first_not_of(' ', end);
  call.name = line.substr(nameStart, open - nameStart);
  if (call.name.empty() || call.name.find_first_of(" <+-") != std::string::npos) return false;
  call.arguments = line.substr(open + 1, closeAt - open - 1);
  try {
    call.result = std::stol(line.substr(resultAt + 3));
  } catch (const std::exception&) {
    call.result = -1;
  }
  return true;
}

}  // namespace

std::vector<std::string> underStrace(const std::string& log, const std::string& calls) {
  // LeakSanitizer's search at the end of a sanitized build's program stops its threads with
  // ptrace, which a traced program may not, and it would end the program with an error.
  const char* const given = std::getenv("ASAN_OPTIONS");
  const std::string sanitizer =
      std::string(given ? given : "") + (given ? ":" : "") + "detect_leaks=0";
  // Whole strings: paths are longer than the 32 bytes strace shows by default.
  return {"strace",
          "-f",
          "-qq",
          "-s",
          "4096",
          "-E",
          "ASAN_OPTIONS=" + sanitizer,
          "-o",
          log,
          "-e",
          "trace=execve," + calls};
}

std::vector<SystemCall> loggedSystemCalls(const std::string& log, const std::string& program) {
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
  return result;
}

std::vector<SystemCall> systemCallsOf(const std::string& command, const std::string& program,
                                      const std::string& calls) {
  const std::string log = std::filesystem::temp_directory_path() /
                          ("pasken-strace-" + std::to_string(::getpid()) + ".log");
  std::string traced;
  for (const std::string& word : underStrace(log, calls)) {
    traced += shellQuoted(word);
    traced += ' ';
  }
  traced += "sh -c ";
  traced += shellQuoted(command);
  traced += " >/dev/null 2>&1";
  runCommand(traced);
  std::vector<SystemCall> result = loggedSystemCalls(log, program);
  std::filesystem::remove(log);
  return result;
}

std::vector<std::string> namedPaths(const SystemCall& call) {
  std::vector<std::string> paths;
  const std::string& text = call.arguments;
  for (std::size_t open = text.find('"'); open != std::string::npos;
       open = text.find('"', open + 1)) {
    std::string path;
    std::size_t at = open + 1;
    for (; at < text.size() && text[at] != '"'; ++at) {
      if (text[at] == '\\' && at + 1 < text.size()) ++at;  // an escaped quote or backslash
      path += text[at];
    }
    paths.push_back(std::move(path));
    open = at;
  }
  return paths;
}

std::string namedPath(const SystemCall& call) {
  const std::vector<std::string> paths = namedPaths(call);
  return paths.empty() ? "" : paths.front();
}

}  // namespace pasken::test
