/*
 * Records the first error after arming; refused ones leave its number and step unchanged.
 */
#include "timetable/error_handler.h"

namespace pasken {

bool ErrorHandler::take(const RuntimeError& error) {
  if (!armed_ || busy_) return false;
  busy_ = true;
  errorNumber_ = error.number();
  errorStepNumber_ = error.step();
  return true;
}

}  // namespace pasken
