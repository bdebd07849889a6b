// `readPassReport`: the reading phase. Takes the pass report once from top to bottom on
// channel 1, recognises the section headings, drops the passes that peak below the elevation
// threshold, and for every other pass appends its record to the work file on channel 2 and
// stores its key in `KeyTable`.
#pragma once

#include <string>
#include <string_view>

#include "channels/files/file_channels.h"
#include "timetable/run_state.h"
#include "timetable/step_entry.h"

namespace pasken {

// Ends normally when the report is used up; a line read that finds nothing left raises 54.
void readPassReport(FileChannels& files, RunState& state, StepEntry enterStep);

// Whether the line ends exactly in "Table of AOS/LOS/TCA".
bool isSectionHeadingLine(std::string_view line);

// The satellite name of a name line: its bytes from byte 9, blank-padded or cut to 8 bytes.
// A name line shorter than 8 bytes raises 5 (the cut from byte 9 would have a negative length).
std::string cutSatelliteName(std::string_view nameLine);
std::string padSatelliteName(std::string_view cutName);

// Whether bytes 9 and 10 of an event line hold the century "20"; normaliseCentury then blanks
// everything before the line's last 71 bytes, which gives the two-digit-year form.
bool hasCentury(std::string_view eventLine);
std::string normaliseCentury(std::string_view eventLine);

}  // namespace pasken
