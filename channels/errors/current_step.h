// The number of the program step being carried out, recorded as each step begins: every error
// records it, and the pause and the interruption show it.
#pragma once

namespace pasken {

namespace detail {
inline int currentStepNumber = 0;
}
inline void setCurrentStep(int step) { detail::currentStepNumber = step; }
inline int currentStep() { return detail::currentStepNumber; }

}  // namespace pasken
