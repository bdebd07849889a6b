// Lines of a pass report laid out by hand: texts placed at byte positions (from 1) of a line
// of blanks, and the pass of SAT-7 that serves as the worked example throughout.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pasken::testing {

using Placement = std::pair<int, std::string_view>;

inline std::string placed(std::size_t length, const std::vector<Placement>& texts) {
  std::string line(length, ' ');
  for (const auto& [position, text] : texts) line.replace(position - 1, text.size(), text);
  return line;
}

// The example pass as 79-byte event lines with two-digit years.
inline std::string exampleAosLine() {
  return placed(79,
                {{9, "02/05/12 21:03:45"}, {28, "123"}, {34, "0"}, {38, "1234.5"}, {66, "-1.23"}});
}
inline std::string exampleTcaLine() {
  return placed(79,
                {{9, "02/05/12 21:09:10"}, {29, "67"}, {33, "41"}, {39, "812.0"}, {66, "+0.01"}});
}
inline std::string exampleLosLine() {
  return placed(79,
                {{9, "02/05/12 21:14:30"}, {29, "15"}, {34, "0"}, {38, "1250.0"}, {66, "+1.20"}});
}

// The same lines with four-digit years: 81 bytes, every field from byte 9 two bytes further.
inline std::string withCentury(const std::string& line) {
  return line.substr(0, 8) + "20" + line.substr(8);
}

// The record the example pass must give, laid out field by field.
inline std::string exampleRecord() {
  return placed(216, {{1, "SAT-7"},
                      {10, "02/05/12 21:03:45"},
                      {29, "123"},
                      {35, "0"},
                      {36, "1234.5"},
                      {61, "-1.23"},
                      {81, "02/05/12 21:09:10"},
                      {101, "67"},
                      {105, "41"},
                      {108, "812.0"},
                      {132, "+0.01"},
                      {152, "02/05/12 21:14:30"},
                      {172, "15"},
                      {177, "0"},
                      {178, "1250.0"},
                      {203, "+1.20"}});
}

// The twelve-line example report: a title, an empty line, the heading of SAT-7 and one pass.
inline std::vector<std::string> exampleReportLines() {
  return {"EXAMPLE PASS REPORT",
          "",
          std::string(40, ' ') + "Table of AOS/LOS/TCA",
          "Observer: anywhere",
          "Sat.   :SAT-7",
          "captions",
          "units",
          "-------",
          exampleAosLine(),
          exampleTcaLine(),
          exampleLosLine(),
          ""};
}

inline std::string joinedWithCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace pasken::testing
