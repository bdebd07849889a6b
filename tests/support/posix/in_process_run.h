// Whole runs of the program in this process, as the entry point runs them (runProgram): in a
// folder, on a pipe console in a UTF-8 locale whose typed lines are the answers, and on a
// printer device of the test's. The console keeps what the window shows and the beeps, and
// records the program's waits instead of waiting; a test that must act while the program waits
// (another run in the folder, a print server that goes away) does so when the wait is recorded.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "channels/printer/printer_device.h"
#include "tests/support/posix/pasken_run.h"

namespace pasken::test {

struct InProcessRun : RunResult {
  std::vector<unsigned> waits;  // milliseconds, in the order the program waited
};

// What the test does in place of one of the program's waits, given its milliseconds.
using DuringWait = std::function<void(unsigned milliseconds)>;

// Runs the program in `folder` with `answers` as its typed input, printing on `printer`.
InProcessRun runInProcess(const std::filesystem::path& folder, const std::string& answers,
                          PrinterDevice& printer, const DuringWait& duringWait = {});
// The same without a default printer: printing a row raises 53.
InProcessRun runInProcess(const std::filesystem::path& folder, const std::string& answers,
                          const DuringWait& duringWait = {});

}  // namespace pasken::test
