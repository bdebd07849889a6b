// The runtime's one error mechanism: a failing service raises an error number (error_numbers.h),
// and the error carries the number of the program step that was running when it was raised.
#pragma once

#include <exception>
#include <string>

#include "channels/errors/current_step.h"

namespace pasken {

class RuntimeError : public std::exception {
 public:
  RuntimeError(int number, int step);
  int number() const { return number_; }
  int step() const { return step_; }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  int number_;
  int step_;
  std::string what_;
};

// Raises `number` at the current step. A program-defined number outside 1 to 32767 becomes 5.
// Number 0 is no error and returns.
void raiseError(int number);

// For services: raises `number` (never 0) at the current step.
[[noreturn]] void fail(int number);

}  // namespace pasken
