// Entry point: opens the console of the process (the main window), runs the program once on
// it and the system's default printer, and ends the process with the program's exit status. On
// Linux a command line with arguments is answered instead (--help, --version, or a usage
// error).
#include "channels/console/console_device.h"
#include "channels/printer/printer_device.h"
#include "timetable/program_run.h"

#ifndef _WIN32
#include <cstdio>

#include "app/command_line.h"
#endif

namespace {

int runOnce() {
  const auto console = pasken::openProcessConsole();
  return pasken::runProgram(*console, pasken::systemPrinter());
}

}  // namespace

#ifdef _WIN32
// pasken.exe is started from Explorer or a shortcut and has no console to answer on: it takes no
// arguments and ignores any that it is given.
int main() { return runOnce(); }
#else
int main(int argc, char** argv) {
  if (argc > 1) return pasken::answerCommandLine(argc, argv, stdout, stderr);
  return runOnce();
}
#endif
