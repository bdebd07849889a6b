// The runtime's one error mechanism: a failing service raises an error number (error_numbers.h).
// Which step of the program was running is not the service's to know: the owner of the running
// step adds it to the error as the error passes it on the way to its handler.
#pragma once

#include <exception>
#include <string>

namespace pasken {

class RuntimeError : public std::exception {
 public:
  static constexpr int noStep = 0;  // no step has been added yet

  explicit RuntimeError(int number, int step = noStep);
  int number() const { return number_; }
  int step() const { return step_; }
  // The step at which the error was raised; an error that already has one keeps it.
  void addStep(int step);
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  void describe();

  int number_;
  int step_;
  std::string what_;
};

// Raises `number`. A program-defined number outside 1 to 32767 becomes 5. Number 0 is no error
// and returns.
void raiseError(int number);

// For services: raises `number` (never 0).
[[noreturn]] void fail(int number);

}  // namespace pasken
