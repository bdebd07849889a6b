/*
 * Turns the failed step of an atomic file write into the message of a thrown ReportError.
 */
#include "predict/errors/atomic_write_error.h"

#include "predict/errors/report_error.h"

namespace pasken::predict {

void raiseAtomicWriteError(const AtomicWriteFailure& failure, const std::string& notPlaced) {
  std::string what;
  switch (failure.step) {
    case AtomicWriteStep::create:
      what = "cannot create a new file beside " + failure.path;
      break;
    case AtomicWriteStep::write:
      what = "cannot write " + failure.newFile;
      break;
    case AtomicWriteStep::replace:
      what = notPlaced;
      break;
  }
  // The three steps share one exit status, so only the text before the reason tells them apart.
  throw ReportError(ExitStatus::ioError, what + ": " + failure.reason);
}

}  // namespace pasken::predict
