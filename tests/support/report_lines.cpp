/*
 * Builds the text of a small example report with one pass, and the same pass as a single record.
 * placed() sets texts into a blank line by column, exampleReportLines puts the three lines made
 * with it under their headings, and joinedWithCrLf makes one text of such lines.
 */
#include "tests/support/report_lines.h"

namespace pasken::test {

std::string placed(std::size_t length, const std::vector<Placement>& texts) {
  std::string line(length, ' ');
  // Positions count from 1: placed(5, {{2, "ab"}}) gives " ab  ". Position 0 would wrap and make
  // replace throw, and a text that runs past the end lengthens the line.
  for (const auto& [position, text] : texts) line.replace(position - 1, text.size(), text);
  return line;
}

std::string exampleAosLine() {
  return placed(79,
                {{9, "02/05/12 21:03:45"}, {28, "123"}, {34, "0"}, {38, "1234.5"}, {66, "-1.23"}});
}

std::string exampleTcaLine() {
  return placed(79,
                {{9, "02/05/12 21:09:10"}, {29, "67"}, {33, "41"}, {39, "812.0"}, {66, "+0.01"}});
}

std::string exampleLosLine() {
  return placed(79,
                {{9, "02/05/12 21:14:30"}, {29, "15"}, {34, "0"}, {38, "1250.0"}, {66, "+1.20"}});
}

std::string withCentury(const std::string& line) {
  // The date begins at position 9, after eight characters: "02/05/12" becomes "2002/05/12", and
  // whatever follows moves two columns right.
  return line.substr(0, 8) + "20" + line.substr(8);
}

std::string exampleRecord() {
  // Neighbouring fields may touch: "0" at 35 and "1234.5" at 36 read "01234.5", so only the
  // positions tell them apart.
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

std::vector<std::string> exampleReportLines() {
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

std::string reportThatStopsAtTheSecondName() {
  std::vector<std::string> lines = exampleReportLines();
  for (const char* line : {"", "                    Table of AOS/LOS/TCA", "Observer", "Sat."})
    lines.push_back(line);
  // Even the cut line "Sat." gets its CR LF; what it lacks is the colon and the name.
  return joinedWithCrLf(lines);
}

std::string joinedWithCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace pasken::test
