// Whole runs of the real pasken executable: in a scratch folder, with the answers on standard
// input (pipe mode), no printer reachable, and a UTF-8 locale for the transcript.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pasken::test {

struct RunResult {
  int exitStatus = -1;     // the process's exit status; -1 when it did not exit normally
  std::string transcript;  // standard output, UTF-8
  std::string standardError;
};

enum class Printer {
  none,        // a CUPS server address that leads nowhere: no printer of this machine is used
  testServer,  // the private print server that this test process has set up
};

// The child's environment: ours in a UTF-8 locale, with the printer settings `printer` says.
std::vector<std::string> childEnvironment(const std::filesystem::path& folder, Printer printer);

// How a run starts the program besides its folder and answers: the arguments after the
// program's name, settings ("NAME=value") that replace those of childEnvironment, and the
// standard streams (0, 1, 2) that it starts with closed, as `>&-` leaves them (the answers are
// not given, or the output not kept, on a stream that is closed).
struct Invocation {
  std::vector<std::string> arguments = {};
  std::vector<std::string> environment = {};
  std::vector<int> closedStreams = {};
};

// Runs pasken in `folder` with `answers` as its standard input.
// The answers and the output streams live beside the folder, not in it.
RunResult runPasken(const std::filesystem::path& folder, const std::string& answers,
                    Printer printer = Printer::none, const Invocation& invocation = {});

}  // namespace pasken::test
