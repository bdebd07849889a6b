// The ordering of the kept passes by the date and time of their AOS, and the fetching of each
// pass's record back from the work file in that order.
#pragma once

#include <string>

#include "channels/console/main_window.h"
#include "channels/files/file_channels.h"
#include "timetable/pass_key_table.h"
#include "timetable/run_state.h"
#include "timetable/step_entry.h"
#include "timetable/step_numbers.h"
#include "timetable/work_file.h"

namespace pasken {

// The ordering phase: says so in the window, closes the pass report and the work file, and
// fills `OrderedKeys` from `KeyTable`.
void orderPasses(MainWindow& window, FileChannels& files, RunState& state, StepEntry enterStep);

// Insertion with moves: keys of `KeyTable` slots 0 to 1023 up to the first 0 go into `ordered`
// in ascending order, a key equal to stored ones after all of them. Every insertion moves the
// slots from 1022 down, empty ones too.
void orderPassKeys(const PassKeyTable& keyTable, PassKeyTable& ordered, StepEntry enterStep);

// The text of a pass's key: the twelve digits of its AOS date and time, year first.
std::string passKeyText(const PassRecordSegments& pass);

// The `KeyTable` slot of the pass in `OrderedKeys` slot `orderedSlot`: the n-th of a run of
// equal ordered keys takes the n-th slot that holds that key.
int keyTableSlotOf(const PassKeyTable& keyTable, const PassKeyTable& ordered, int orderedSlot);

// The record of the pass in `OrderedKeys` slot `orderedSlot` (not 0): the line of the work file
// that its `KeyTable` slot gives.
std::string fetchPassRecord(FileChannels& files, const RunState& state, int orderedSlot,
                            const RowSteps& steps, StepEntry enterStep);

}  // namespace pasken
