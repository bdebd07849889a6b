// Whole runs of pasken that file permissions apply to. Root passes every permission check, so
// a test that runs as root has the program run as the unprivileged user "nobody" instead; any
// other user runs it as itself.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/posix/pasken_run.h"

namespace pasken::test {

// Runs pasken in `folder` with `answers` as its standard input, as runPasken does. Nothing
// when the test runs as root and cannot give its rights up, or the unprivileged user cannot
// reach the program or the folder.
std::optional<RunResult> runPaskenUnprivileged(const std::filesystem::path& folder,
                                               const std::string& answers);

// Whose rights a run has: the test's own, or those of a user that permissions hold for.
enum class Rights { test, unprivileged };

inline constexpr const char* cannotRunUnprivilegedMessage =
    "the program cannot run as an unprivileged user here (root cannot give up its rights, or "
    "that user cannot reach the program or the folder)";

// The same for the pasken program at `program` (an installed one, say), with `rights`.
std::optional<RunResult> runProgram(const std::string& program, const std::filesystem::path& folder,
                                    const std::string& answers, Rights rights);

// The permissions of a folder that everyone may enter, read and write: the program, running
// as another user than the test, must be able to work in it.
void openToEveryone(const std::filesystem::path& folder);

}  // namespace pasken::test
