// Whole runs of the program in this process, as the entry point runs them (runProgram): in a
// folder, on a pipe console in a UTF-8 locale whose typed lines are the answers, and on a
// printer device of the test's. The console keeps what the window shows and the beeps, and
// records the program's waits instead of waiting.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "channels/printer_device.h"
#include "tests/support/posix/pasken_run.h"

namespace pasken::testing {

struct InProcessRun : RunResult {
  std::vector<unsigned> waits;  // milliseconds, in the order the program waited
};

// Runs the program in `folder` with `answers` as its typed input, printing on `printer`.
InProcessRun runInProcess(const std::filesystem::path& folder, const std::string& answers,
                          PrinterDevice& printer);
// The same without a default printer: printing a row raises 53.
InProcessRun runInProcess(const std::filesystem::path& folder, const std::string& answers);

}  // namespace pasken::testing
