// The one failure of pasken-report: a message for standard error and the exit status that
// says what kind of failure it was (the BSD sysexits numbers).
#pragma once

#include <stdexcept>
#include <string>

namespace pasken::predict {

enum class ExitStatus {
  success = 0,
  usage = 64,         // the command line is wrong
  dataError = 65,     // an input file or the data given is wrong
  noInput = 66,       // an input file cannot be read
  unavailable = 69,   // element data could not be fetched, and none was fetched before
  cannotCreate = 73,  // the report may not or cannot be created
  ioError = 74,       // writing the report failed
};

class ReportError : public std::runtime_error {
 public:
  ReportError(ExitStatus status, const std::string& message)
      : std::runtime_error(message), status_(status) {}
  ExitStatus status() const { return status_; }

 private:
  ExitStatus status_;
};

}  // namespace pasken::predict
