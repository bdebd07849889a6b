// The system calls of a program as strace sees them: a shell command run under strace, and the
// calls it made, in the order the system took them.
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

// Runs `command` through sh under `strace -f`, tracing execve and the calls named in `calls`
// (strace's list: "openat,fsync"), and gives the calls made from the execve of `program` on,
// by that process and those it starts. Empty when strace cannot run or the program was not
// executed (the test then fails on what it misses).
std::vector<SystemCall> systemCallsOf(const std::string& command, const std::string& program,
                                      const std::string& calls);

// The path that a call names in its arguments' first string ("Satinfo.txt"); empty if none.
std::string namedPath(const SystemCall& call);

}  // namespace pasken::test
