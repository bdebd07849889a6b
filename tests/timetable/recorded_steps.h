// The steps of a phase run by a test: each is recorded as the running step (which a runtime
// error leaving `running.run` takes with it), and no window does its work between them.
#pragma once

#include "timetable/step_entry.h"

namespace pasken::test {

inline RunningStep running;
inline const StepEntry recordStep(running);

}  // namespace pasken::test
