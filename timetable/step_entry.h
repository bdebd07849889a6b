// How the flow enters a step, and the step that is running. Entering a step makes it the running
// one and lets the main window do its work between two statements (told which step comes, for
// the interruption it may show). The running step belongs to its owner, the program flow (or a
// test of a phase): a service that fails raises its error number alone, and the owner adds the
// running step to the error as the error leaves a stretch of steps. The flow hands its entry to
// each phase. Millions of steps are entered in a run, so entering one is inline and costs two
// stores and a count-down.
#pragma once

#include <vector>

#include "channels/console/main_window.h"
#include "channels/errors/runtime_error.h"

namespace pasken {

class RunningStep {
 public:
  int number() const { return number_; }

  // Runs `stretch`. A runtime error that leaves it takes the running step with it, unless it
  // has its step already.
  template <class Stretch>
  decltype(auto) run(Stretch&& stretch) const {
    try {
      return stretch();
    } catch (RuntimeError& error) {
      error.addStep(number_);
      throw;
    }
  }

 private:
  friend class StepEntry;
  int number_ = 0;  // none before the first step
};

class StepEntry {
 public:
  // The flow's entry: steps between the statements of `window`.
  StepEntry(RunningStep& running, MainWindow& window) : running_(&running), window_(&window) {}
  // Steps only recorded, each also added to `trace` when there is one: for tests of a phase.
  explicit StepEntry(RunningStep& running, std::vector<int>* trace = nullptr)
      : running_(&running), trace_(trace) {}

  void operator()(int step) const {
    running_->number_ = step;
    if (window_) {
      window_->statementBoundary(step);
    } else if (trace_) {
      addToTrace(step);
    }
  }

  // A step that no statement boundary comes before: it cannot be split from the step before it.
  void withoutBoundary(int step) const { running_->number_ = step; }

 private:
  void addToTrace(int step) const;  // out of line, so that the flow's entry stays small

  RunningStep* running_;
  MainWindow* window_ = nullptr;
  std::vector<int>* trace_ = nullptr;
};

}  // namespace pasken
