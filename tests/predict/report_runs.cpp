/*
 * Runs the report program as a plain function call, with the given text as its standard input, and
 * collects its status, output and error text.
 */
#include "tests/predict/report_runs.h"

#include <sstream>

#include "predict/report/report_program.h"

namespace pasken::test {

ReportRun runReport(const std::vector<std::string>& arguments, const std::string& input,
                    std::int64_t now) {
  std::istringstream inputStream(input);
  std::ostringstream output, errors;
  ReportRun run;
  run.status = predict::runPaskenReport(arguments, "UTF-8", now, inputStream, output, errors);
  run.output = output.str();
  run.errors = errors.str();
  return run;
}

}  // namespace pasken::test
