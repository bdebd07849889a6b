// Where the timetable goes: the printer or `Pasken.txt`. Both sinks take the same page marks,
// headings and rows in the same order; they differ only in how an item reaches them, in how an
// empty line is written (one line end on paper, two in the file), in their page counters and in
// the numbers of their steps.
#pragma once

#include "channels/files/file_channels.h"
#include "channels/text/print_item.h"
#include "timetable/run_state.h"
#include "timetable/step_entry.h"
#include "timetable/step_numbers.h"

namespace pasken {

class TimetableSink {
 public:
  TimetableSink(const RowSteps& rowSteps, const PageMarkSteps& pageMarkSteps)
      : rowSteps_(rowSteps), pageMarkSteps_(pageMarkSteps) {}
  virtual ~TimetableSink() = default;

  // The row of the pass in `OrderedKeys` slot `orderedSlot`, fetched from the work file: the
  // page step first (a page mark and the headings when the row begins a page), then the row
  // and an empty line.
  void outputPass(FileChannels& files, RunState& state, int orderedSlot, StepEntry enterStep);

 protected:
  virtual void put(const Item& item, Separator separator) = 0;
  virtual void putEmptyLine() = 0;
  virtual double& pageCounter(RunState& state) = 0;

 private:
  void pageStep(RunState& state, StepEntry enterStep);
  void outputPageMark(RunState& state, StepEntry enterStep);

  const RowSteps& rowSteps_;
  const PageMarkSteps& pageMarkSteps_;
};

}  // namespace pasken
