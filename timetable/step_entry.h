// How a phase enters its steps: the running step is recorded and the window does its work
// between statements. The flow passes its own entry; tests pass one that records the steps.
#pragma once

#include <functional>

namespace pasken {

using StepEntry = std::function<void(int step)>;

}  // namespace pasken
