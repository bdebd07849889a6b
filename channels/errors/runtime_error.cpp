#include "channels/errors/runtime_error.h"

#include "channels/errors/error_numbers.h"

namespace pasken {

RuntimeError::RuntimeError(int number, int step)
    : number_(number),
      step_(step),
      what_("runtime error " + std::to_string(number) + " at step " + std::to_string(step)) {}

void raiseError(int number) {
  if (number == 0) return;
  if (number < 1 || number > 32767) number = error::illegalFunctionCall;
  throw RuntimeError(number, currentStep());
}

void fail(int number) { throw RuntimeError(number, currentStep()); }

}  // namespace pasken
