#include "timetable/program_run.h"

#include <new>

#include "channels/console/main_window.h"
#include "channels/errors/current_step.h"
#include "channels/errors/error_numbers.h"
#include "channels/errors/program_end.h"
#include "channels/errors/runtime_error.h"
#include "channels/files/file_channels.h"
#include "channels/printer/printer_channel.h"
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

}  // namespace

int runProgram(ConsoleDevice& console, PrinterDevice& printerDevice) {
  MainWindow window(console);
  FileChannels files;
  // While the printer waits, the user can still end the program through the window.
  struct WindowWatched {
    PrinterDevice& device;
    ~WindowWatched() { device.watchForStop(nullptr); }
  } watched{printerDevice};
  printerDevice.watchForStop(&window);
  PrinterChannel printer(printerDevice);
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

}  // namespace pasken
