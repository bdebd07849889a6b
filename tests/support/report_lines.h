// Lines of a pass report laid out by hand: texts placed at byte positions (from 1) of a line
// of blanks, and the pass of SAT-7 that serves as the worked example throughout.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pasken::test {

using Placement = std::pair<int, std::string_view>;

std::string placed(std::size_t length, const std::vector<Placement>& texts);

// The example pass as 79-byte event lines with two-digit years.
std::string exampleAosLine();
std::string exampleTcaLine();
std::string exampleLosLine();

// The same lines with four-digit years: 81 bytes, every field from byte 9 two bytes further.
std::string withCentury(const std::string& line);

// The record the example pass must give, laid out field by field.
std::string exampleRecord();

// The twelve-line example report: a title, an empty line, the heading of SAT-7 and one pass.
std::vector<std::string> exampleReportLines();

// The example report with a second satellite whose name line is too short: a run stops with
// error 5 at step 36 while the report and the work file, holding the example's record, are open.
std::string reportThatStopsAtTheSecondName();

std::string joinedWithCrLf(const std::vector<std::string>& lines);

}  // namespace pasken::test
