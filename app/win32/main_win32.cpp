// Entry point on Windows: opens the program's window, runs the program once on it and the
// system's default printer, and ends the process with the program's exit status. pasken.exe is
// started from Explorer or a shortcut and has no console to answer on: it takes no arguments
// and ignores any that it is given.
#include "channels/console/console_device.h"
#include "channels/printer/printer_device.h"
#include "timetable/program_run.h"

int main() {
  const auto console = pasken::openProcessConsole();
  return pasken::runProgram(*console, pasken::systemPrinter());
}
