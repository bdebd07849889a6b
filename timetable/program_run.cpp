#include "timetable/program_run.h"

#include <new>

#include "channels/console/main_window.h"
#include "channels/errors/error_numbers.h"
#include "channels/errors/program_end.h"
#include "channels/errors/runtime_error.h"
#include "channels/files/file_channels.h"
#include "channels/printer/printer_channel.h"
#include "timetable/program_flow.h"

namespace pasken {

namespace {

// Runs one part of the program to its end. An error that no handler took is reported and ends
// the program (an interrupt typed at a question is reported as an interruption). An error that
// the flow's steps did not see, raised by the program's end after them, is reported at the
// flow's last step.
template <class Part>
int untilEnd(MainWindow& window, const ProgramFlow& flow, Part&& part) {
  try {
    return part();
  } catch (const ProgramEnd& end) {
    return end.exitStatus;
  } catch (RuntimeError& error) {
    error.addStep(flow.runningStep());
    return window.reportUntrappedError(error);
  } catch (const std::bad_alloc&) {
    return window.reportUntrappedError(RuntimeError(error::outOfMemory, flow.runningStep()));
  }
}

}  // namespace

int runProgram(ConsoleDevice& console, PrinterDevice& printerDevice) {
  MainWindow window(console);
  FileChannels files;
  // While the printer waits, the window says so, and the user can still end the program
  // through it.
  struct WindowWatched {
    PrinterDevice& device;
    ~WindowWatched() {
      device.watchForStop(nullptr);
      device.showWaitsOn(nullptr);
    }
  } watched{printerDevice};
  printerDevice.watchForStop(&window);
  printerDevice.showWaitsOn(&window);
  PrinterChannel printer(printerDevice);
  ProgramFlow flow(window, files, printer);
  int status = untilEnd(window, flow, [&] { return flow.run(); });
  // However the run ended, every file channel is closed (output files get their final 0x1A; a
  // timetable file not yet in place is removed, the earlier Pasken.txt kept), and then the
  // last printed page goes to the printer.
  status = untilEnd(window, flow, [&] {
    files.closeChannels({});
    return status;
  });
  return untilEnd(window, flow, [&] {
    printer.finishPrintJob();
    return status;
  });
}

}  // namespace pasken
