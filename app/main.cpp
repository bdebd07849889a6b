// Entry point: creates the main window, the file channels and the printer channel, runs the
// program flow once, and ends the process with the flow's exit status.
#include <new>

#include "channels/console_device.h"
#include "channels/current_step.h"
#include "channels/error_numbers.h"
#include "channels/file_channels.h"
#include "channels/main_window.h"
#include "channels/printer_channel.h"
#include "channels/printer_device.h"
#include "channels/program_end.h"
#include "channels/runtime_error.h"
#include "timetable/program_flow.h"

namespace pasken {
namespace {

// Runs one part of the program to its end. An error that no handler took is reported and ends
// the program (an interrupt typed at a question is reported as an interruption).
template <class Part>
int untilEnd(MainWindow& window, Part&& part) {
  try {
    return part();
  } catch (const ProgramEnd& end) {
    return end.exitStatus;
  } catch (const RuntimeError& error) {
    return window.reportUntrappedError(error);
  } catch (const std::bad_alloc&) {
    return window.reportUntrappedError(RuntimeError(error::outOfMemory, currentStep()));
  }
}

int runProgram() {
  const auto console = openProcessConsole();
  MainWindow window(*console);
  FileChannels files;
  PrinterChannel printer(systemPrinter());
  int status = untilEnd(window, [&] { return ProgramFlow(window, files, printer).run(); });
  // However the run ended, every file channel is closed (output files get their final 0x1A),
  // and then the last printed page goes to the printer.
  status = untilEnd(window, [&] {
    files.closeChannels({});
    return status;
  });
  return untilEnd(window, [&] {
    printer.finishPrintJob();
    return status;
  });
}

}  // namespace
}  // namespace pasken

int main() { return pasken::runProgram(); }
