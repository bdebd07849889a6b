// pasken-report as a whole: the command line in, the pass report out, one line on standard
// error for each satellite left out and for the error that ends a run.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace pasken::predict {

// Runs pasken-report with `arguments` (without the program's name), given in the character
// set `commandLineCharset`, at the time `now` (seconds since 1970-01-01 00:00:00 UTC); an
// element file "-" is read from `input`, and "-o -" writes to `output`. Returns the exit
// status: 0, or that of the error (report_error.h), in which case nothing was written.
int runPaskenReport(const std::vector<std::string>& arguments,
                    const std::string& commandLineCharset, std::int64_t now, std::istream& input,
                    std::ostream& output, std::ostream& errors);

// What --help shows.
extern const char* const paskenReportUsage;

}  // namespace pasken::predict
