// The file phase: the timetable written on channel 5, with the same page lines, headings and rows
// as on paper but every empty line doubled, under a name of its own beside `Pasken.txt`; once
// complete it is put in place as `Pasken.txt`, flushed to the disk; then, when the timetable
// ends before 1024 rows, the completion line, a beep and a wait of three seconds. A phase that
// fails or is cut short leaves an earlier `Pasken.txt` as it was.
#pragma once

#include "channels/console/main_window.h"
#include "channels/files/file_channels.h"
#include "timetable/run_state.h"
#include "timetable/step_entry.h"

namespace pasken {

// Channel 5 stays open on the file in place; the end part closes it. A channel 5 closed before
// the timetable is in place removes the new file.
void writeTimetableFile(MainWindow& window, FileChannels& files, RunState& state,
                        StepEntry enterStep);

}  // namespace pasken
