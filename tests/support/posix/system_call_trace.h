// The system calls of a program as strace sees them, in the order the system took them: a
// program started under strace (PaskenProcess's wrapper) or a shell command run under it, and
// the calls read back from strace's log.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace pasken::test {

struct SystemCall {
  pid_t process = 0;
  std::string name;       // "openat"
  std::string arguments;  // as strace writes them: "AT_FDCWD, \"Satinfo.txt\", O_RDONLY"
  long result = -1;       // the number returned; -1 for a failure (strace's -1 ENOENT ...)
};

// The words that run a program under `strace -f`, which writes execve and the calls named in
// `calls` (strace's list: "openat,fsync") to `log`; more of strace's options, then the
// program's own words, follow them.
std::vector<std::string> underStrace(const std::string& log, const std::string& calls);

// The calls in strace's `log` from the execve of `program` on, by that process and those it
// starts. Empty when the log holds no execve of it (the test then fails on what it misses).
std::vector<SystemCall> loggedSystemCalls(const std::string& log, const std::string& program);

// Runs `command` through sh under strace, and gives the calls of `program` that it ran.
std::vector<SystemCall> systemCallsOf(const std::string& command, const std::string& program,
                                      const std::string& calls);

// The strings among a call's arguments (the paths it names), in order.
std::vector<std::string> namedPaths(const SystemCall& call);
// The first of them; empty if it names none.
std::string namedPath(const SystemCall& call);

}  // namespace pasken::test
