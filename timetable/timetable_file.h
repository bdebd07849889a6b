// The file phase: the timetable written to `Pasken.txt` on channel 5, with the same page lines,
// headings and rows as on paper but every empty line doubled; when the timetable ends before
// 1024 rows, the completion line, a beep and a wait of three seconds.
#pragma once

#include "channels/console/main_window.h"
#include "channels/files/file_channels.h"
#include "timetable/run_state.h"
#include "timetable/step_entry.h"

namespace pasken {

// Channel 5 stays open; the end part closes it, which writes the file's final 0x1A.
void writeTimetableFile(MainWindow& window, FileChannels& files, RunState& state,
                        StepEntry enterStep);

}  // namespace pasken
