// The program's single error handler: armed once, it takes one error and is busy for good.
#pragma once

#include "channels/errors/runtime_error.h"

namespace pasken {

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
