// Runs of pasken-report in the test's own process, through the function that its main calls,
// with standard input, output and error in memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pasken::test {

struct ReportRun {
  int status = -1;
  std::string output;
  std::string errors;
};

// A run with `arguments` (read as UTF-8), `input` on standard input, at the time `now`
// (seconds since 1970, UTC).
ReportRun runReport(const std::vector<std::string>& arguments, const std::string& input = "",
                    std::int64_t now = 1700000000);

}  // namespace pasken::test
