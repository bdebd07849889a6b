// The printing phase: the timetable on the default printer through the printer channel, every
// page after the first beginning with a form feed (which ends the print job of the page before).
#pragma once

#include "channels/files/file_channels.h"
#include "channels/printer/printer_channel.h"
#include "timetable/run_state.h"
#include "timetable/step_entry.h"

namespace pasken {

// Prints the rows of `OrderedKeys` up to its first empty slot. The printer is opened by the
// first print statement, so a timetable without rows never opens it.
void printTimetable(PrinterChannel& printer, FileChannels& files, RunState& state,
                    StepEntry enterStep);

}  // namespace pasken
