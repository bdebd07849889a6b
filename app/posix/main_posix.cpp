// Entry point on Linux: opens the console of the process (the terminal, or a pipe), runs the
// program once on it and the system's default printer, and ends the process with the
// program's exit status. A command line with arguments is answered instead (--help,
// --version, or a usage error), as every command does.
#include <cstdio>

#include "app/command_line.h"
#include "channels/console/console_device.h"
#include "channels/files/standard_streams.h"
#include "channels/printer/printer_device.h"
#include "timetable/program_run.h"

int main(int argc, char** argv) {
  // Before the console or any file is opened: a closed standard stream must not become
  // Pasken.txt or Satinfo.txt.
  pasken::openClosedStandardStreams();
  if (argc > 1) return pasken::answerCommandLine(argc, argv, stdout, stderr);
  const auto console = pasken::openProcessConsole();
  return pasken::runProgram(*console, pasken::systemPrinter());
}
