// Entry point: opens the console of the process (the main window), runs the program once on
// it and the system's default printer, and ends the process with the program's exit status.
#include "channels/console_device.h"
#include "channels/printer_device.h"
#include "timetable/program_run.h"

int main() {
  const auto console = pasken::openProcessConsole();
  return pasken::runProgram(*console, pasken::systemPrinter());
}
