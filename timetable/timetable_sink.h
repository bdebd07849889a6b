// Where the timetable goes: the printer or `Pasken.txt`. Both sinks walk the ordered passes and
// take the same page marks, headings and rows in the same order; they differ only in how an
// item reaches them, in the item of an empty line (the empty text on paper; CR LF in the file,
// where the line end after it makes two line breaks), in their page counters and in the numbers
// of their steps.
#pragma once

#include <functional>
#include <string>

#include "channels/files/file_channels.h"
#include "channels/text/print_item.h"
#include "timetable/run_state.h"
#include "timetable/step_entry.h"
#include "timetable/step_numbers.h"

namespace pasken {

// What makes a sink the printer or the file.
struct SinkKind {
  std::function<void(const Item&, Separator)> put;  // one print statement's item
  std::string emptyLineItem;  // printed with a line end, it makes the sink's empty line
  double RunState::*pageCounter;
  const WalkSteps& walkSteps;
  const RowSteps& rowSteps;
  const PageMarkSteps& pageMarkSteps;
};

class TimetableSink {
 public:
  explicit TimetableSink(SinkKind kind) : kind_(std::move(kind)) {}

  // The walk of `OrderedKeys` from slot 0: the row of each pass, fetched from the work file,
  // up to the first empty slot. True when the walk ended at an empty slot; false when it went
  // through all 1024.
  bool outputRows(FileChannels& files, RunState& state, StepEntry enterStep);

 private:
  // The row of the pass in `OrderedKeys` slot `orderedSlot`: the page step first (a page mark
  // and the headings when the row begins a page), then the row and an empty line.
  void outputPass(FileChannels& files, RunState& state, int orderedSlot, StepEntry enterStep);
  void pageStep(RunState& state, StepEntry enterStep);
  void outputPageMark(RunState& state, StepEntry enterStep);
  void putEmptyLine();

  SinkKind kind_;
};

}  // namespace pasken
