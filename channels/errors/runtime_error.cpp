/*
 * Builds the error that carries a number and, once known, a step, and keeps its text in step with
 * both.
 */
#include "channels/errors/runtime_error.h"

#include "channels/errors/error_numbers.h"

namespace pasken {

RuntimeError::RuntimeError(int number, int step) : number_(number), step_(step) { describe(); }

void RuntimeError::addStep(int step) {
  // The first step added wins, so outer owners cannot overwrite it.
  if (step_ != noStep) return;
  step_ = step;
  describe();
}

void RuntimeError::describe() {
  what_ = "runtime error " + std::to_string(number_);
  if (step_ != noStep) what_ += " at step " + std::to_string(step_);
}

void raiseError(int number) {
  if (number == 0) return;
  // For example, 40000 is raised as 5.
  if (number < 1 || number > 32767) number = error::illegalFunctionCall;
  throw RuntimeError(number);
}

void fail(int number) { throw RuntimeError(number); }

}  // namespace pasken
