/*
 * Runs the whole program inside the test process and gathers what it shows. The longer
 * runInProcess feeds the answers to a console on test streams, enters the folder for the length of
 * the run, then reads both streams back into the result. The shorter one passes it a recording
 * printer without a default printer.
 */
#include "tests/support/posix/in_process_run.h"

#include "channels/console/posix/pipe_console.h"
#include "tests/support/posix/console_streams.h"
#include "tests/support/recording_printer_device.h"
#include "timetable/program_run.h"

namespace pasken::test {

namespace {

class WaitRecordingConsole : public PipeConsole {
 public:
  WaitRecordingConsole(const test::ConsoleStreams& streams, std::vector<unsigned>& waits,
                       const DuringWait& duringWait)
      : PipeConsole(streams.input(), streams.output(), streams.bell(), "UTF-8"),
        waits_(waits),
        duringWait_(duringWait) {}

  void sleepMilliseconds(unsigned milliseconds) override {
    waits_.push_back(milliseconds);
    // An empty std::function throws when called, so a run without a callback must skip it.
    if (duringWait_) duringWait_(milliseconds);
  }

 private:
  // Both refer to objects of the caller, which must outlive the console; waits land directly in
  // the run's result.
  std::vector<unsigned>& waits_;
  const DuringWait& duringWait_;
};

// The program's files are named relative to the current folder.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::filesystem::path& folder)
      : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~CurrentFolder() { std::filesystem::current_path(previous_); }

 private:
  std::filesystem::path previous_;
};

}  // namespace

InProcessRun runInProcess(const std::filesystem::path& folder, const std::string& answers,
                          PrinterDevice& printer, const DuringWait& duringWait) {
  InProcessRun result;
  const test::ConsoleStreams streams(answers);
  WaitRecordingConsole console(streams, result.waits, duringWait);
  {
    // Lives only for this block, so the previous folder is current again before the results are
    // read, and also when runProgram throws.
    const CurrentFolder inFolder(folder);
    result.exitStatus = runProgram(console, printer);
  }
  result.transcript = streams.outputText();
  result.standardError = streams.bellText();
  return result;
}

InProcessRun runInProcess(const std::filesystem::path& folder, const std::string& answers,
                          const DuringWait& duringWait) {
  RecordingPrinterDevice noPrinter;
  noPrinter.setHasDefaultPrinter(false);
  return runInProcess(folder, answers, noPrinter, duringWait);
}

}  // namespace pasken::test
