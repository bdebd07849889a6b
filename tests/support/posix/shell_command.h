// Commands that tests give the shell (tmux, the print server's script, pdftotext, dpkg-deb):
// a word quoted for it, and what a command prints.
#pragma once

#include <string>

namespace pasken::test {

// `word` as one word of a shell command, whatever it holds.
std::string shellQuoted(const std::string& word);

struct CommandResult {
  int exitStatus = -1;  // -1 when the command could not run or did not exit
  std::string output;   // standard output, and standard error too when the command says 2>&1
};

// Runs `command` through sh and reads its standard output to the end.
CommandResult runCommand(const std::string& command);

// The output of a command that must succeed: one that does not is the test's failure.
std::string commandOutput(const std::string& command);

}  // namespace pasken::test
