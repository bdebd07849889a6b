// The command line of the Linux program. `pasken` alone runs the program; `--help` and
// `--version` answer and end, as every command does; any other argument is a usage error,
// reported before any file is touched.
#pragma once

#include <cstdio>

namespace pasken {

// The exit status of a command line that the program does not take (EX_USAGE of sysexits.h).
inline constexpr int usageErrorStatus = 64;

// Answers a command line that has arguments: writes the help or the version to `out`, or the
// usage error to `errors`, and gives the exit status.
int answerCommandLine(int argc, const char* const* argv, std::FILE* out, std::FILE* errors);

}  // namespace pasken
