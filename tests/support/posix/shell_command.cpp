/*
 * Quotes words for the shell and runs commands through popen, reading the output to its end before
 * pclose yields the status. A failure in commandOutput is recorded without stopping the test.
 */
#include "tests/support/posix/shell_command.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>

namespace pasken::test {

std::string shellQuoted(const std::string& word) {
  std::string result = "'";
  for (char c : word) {
    if (c == '\'') {
      // Nothing can be escaped inside single quotes, so they close, an escaped quote follows and
      // they open again: it's becomes 'it'\''s'.
      result += "'\\''";
    } else {
      result += c;
    }
  }
  result += "'";
  return result;
}

CommandResult runCommand(const std::string& command) {
  CommandResult result;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    result.output.append(buffer, got);
  const int status = ::pclose(pipe);
  if (status != -1 && WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  return result;
}

std::string commandOutput(const std::string& command) {
  CommandResult result = runCommand(command);
  if (result.exitStatus != 0) ADD_FAILURE() << command << " exited with " << result.exitStatus;
  return std::move(result.output);
}

}  // namespace pasken::test
