// How the flow enters a step: the step becomes the running one (current_step.h), which every
// error records and the pause shows, and the main window does its work between two statements.
// The flow hands its entry to each phase. Millions of steps are entered in a run, so entering
// one is inline and costs a store and a count-down.
#pragma once

#include <vector>

#include "channels/console/main_window.h"
#include "channels/errors/current_step.h"

namespace pasken {

class StepEntry {
 public:
  // The flow's entry: steps between the statements of `window`.
  explicit StepEntry(MainWindow& window) : window_(&window) {}
  // Steps only recorded, each also added to `trace` when there is one: for tests of a phase.
  explicit StepEntry(std::vector<int>* trace = nullptr) : trace_(trace) {}

  void operator()(int step) const {
    setCurrentStep(step);
    if (window_) {
      window_->statementBoundary();
    } else if (trace_) {
      addToTrace(step);
    }
  }

 private:
  void addToTrace(int step) const;  // out of line, so that the flow's entry stays small

  MainWindow* window_ = nullptr;
  std::vector<int>* trace_ = nullptr;
};

}  // namespace pasken
