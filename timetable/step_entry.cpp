/*
 * Appends a step to the trace; operator() calls this only once it has found trace_ set.
 */
#include "timetable/step_entry.h"

namespace pasken {

void StepEntry::addToTrace(int step) const { trace_->push_back(step); }

}  // namespace pasken
