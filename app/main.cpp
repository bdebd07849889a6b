// Entry point: creates the main window, the file channels and the printer channel, runs the
// program flow once, and ends the process with the flow's exit status.
#include <memory>
#include <new>

#include "channels/file_channels.h"
#include "channels/main_window.h"
#include "channels/printer_channel.h"
#include "channels/printer_device.h"
#include "channels/process_console.h"
#include "channels/runtime_error.h"
#include "timetable/program_flow.h"

namespace pasken {
namespace {

// The report of an error that no handler took; an interrupt typed at a question is reported as
// an interruption. Standard input ending during the report's wait still ends a failed run.
int reportUntrapped(MainWindow& window, const RuntimeError& error) {
  const bool interrupted = error.number() == error::interrupted;
  try {
    if (interrupted) {
      window.reportInterruption();
    } else {
      window.reportUntrappedError(error);
    }
  } catch (const ProgramEnd&) {
  }
  return interrupted ? exitStatus::ended : exitStatus::failed;
}

template <class Action>
int runReporting(MainWindow& window, Action&& action) {
  try {
    return action();
  } catch (const ProgramEnd& end) {
    return end.exitStatus;
  } catch (const RuntimeError& error) {
    return reportUntrapped(window, error);
  } catch (const std::bad_alloc&) {
    return reportUntrapped(window, RuntimeError(error::outOfMemory, currentStep()));
  }
}

int runProgram() {
  std::unique_ptr<ConsoleDevice> console = createProcessConsole();
  MainWindow window(*console);
  FileChannels files;
  PrinterChannel printer(systemPrinter());
  int status = runReporting(window, [&] { return ProgramFlow(window, files, printer).run(); });
  // However the run ended: every file channel is closed (output files get their final 0x1A),
  // then the last printed page goes to the printer.
  status = runReporting(window, [&] {
    files.closeChannels({});
    return status;
  });
  return runReporting(window, [&] {
    printer.finishPrintJob();
    return status;
  });
}

}  // namespace
}  // namespace pasken

int main() { return pasken::runProgram(); }
