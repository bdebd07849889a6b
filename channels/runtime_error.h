// The runtime's one error mechanism: a failing service raises an error number, and the error
// carries the number of the program step that was running when it was raised.
#pragma once

#include <exception>
#include <string>

namespace pasken {

// Error numbers of the runtime (and the program's own 44). Only the ones the code names are
// listed here; system failures are translated to numbers by the file and printer layers.
namespace error {
inline constexpr int illegalFunctionCall = 5;
inline constexpr int overflow = 6;
inline constexpr int outOfMemory = 7;
inline constexpr int subscriptOutOfRange = 9;
inline constexpr int stringTooLong = 15;
inline constexpr int systemFailure = 27;
inline constexpr int operationNotSupported = 28;
inline constexpr int emptyPassReport = 44;  // raised by the program itself
inline constexpr int badChannelNumber = 50;
inline constexpr int badFileMode = 51;
inline constexpr int fileAlreadyOpen = 52;
inline constexpr int noDefaultPrinter = 53;
inline constexpr int inputPastEnd = 54;
inline constexpr int badFileName = 55;
inline constexpr int channelNotOpen = 57;
inline constexpr int driveLocked = 59;
inline constexpr int deviceFault = 60;
inline constexpr int systemError111 = 61;
inline constexpr int fileNotFound = 63;
inline constexpr int fileExists = 64;
inline constexpr int tooManyFiles = 66;
inline constexpr int diskFull = 67;
inline constexpr int unreadableMedium = 71;
inline constexpr int deviceUnavailable = 72;
inline constexpr int writeProtected = 73;
inline constexpr int accessDenied = 75;
inline constexpr int interrupted = 98;
}  // namespace error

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

// The step of the program flow being carried out; every error records it.
namespace detail {
inline int currentStepNumber = 0;
}
inline void setCurrentStep(int step) { detail::currentStepNumber = step; }
inline int currentStep() { return detail::currentStepNumber; }

// Raises `number` at the current step. A program-defined number outside 1 to 32767 becomes 5.
// Number 0 is no error and returns.
void raiseError(int number);

// For services: raises `number` (never 0) at the current step.
[[noreturn]] void fail(int number);

// The program's single error handler: armed once, it takes one error and is busy for good.
class ErrorHandler {
 public:
  void arm() { armed_ = true; }
  // True when the handler takes this error (it then becomes busy); false when the error is
  // untrapped: no handler armed, or the handler already busy.
  bool take(const RuntimeError& error);
  bool busy() const { return busy_; }
  int errorNumber() const { return errorNumber_; }
  int errorStepNumber() const { return errorStepNumber_; }

 private:
  bool armed_ = false;
  bool busy_ = false;
  int errorNumber_ = 0;
  int errorStepNumber_ = 0;
};

}  // namespace pasken
