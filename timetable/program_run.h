// One run of the program from its main window's creation to its end: the program flow, the
// report of an error that no handler takes, and the program's end, which closes every file
// channel still open and hands the last printed page to the printer.
#pragma once

#include "channels/console/console_device.h"
#include "channels/printer/printer_device.h"

namespace pasken {

// Runs the program once in the current folder on `console` and `printer`; the exit status.
int runProgram(ConsoleDevice& console, PrinterDevice& printer);

}  // namespace pasken
