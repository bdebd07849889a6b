/*
 * Works out the timetable rows that a report should lead to, from the separate list of its passes.
 * listedPasses reads the list; expectedRows keeps the passes at or above the threshold, sorts them
 * and has rowOf set each out in fixed columns. The report itself serves only to number the
 * satellites' sections, which decides between passes that begin at the same second.
 */
#include "tests/support/realistic_report.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "tests/support/shift_jis.h"
#include "tests/support/temporary_folder.h"

namespace pasken::test {

std::vector<ListedPass> listedPasses(const std::string& listName) {
  std::istringstream list(fileBytes(data + "/" + listName));
  std::vector<ListedPass> passes;
  std::string line;
  while (std::getline(list, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
    // Counted from 0, the columns are satellite (0), AOS and its azimuth (2, 3), TCA, its azimuth
    // and the maximum elevation (4 to 6), LOS and its azimuth (7, 8). Column 1 is not used, and a
    // line needs at least nine.
    passes.push_back({fields[0], fields[2], fields[4], fields[7], std::stoi(fields[3]),
                      std::stoi(fields[5]), std::stoi(fields[8]), std::stoi(fields[6])});
  }
  return passes;
}

std::vector<std::string> reportLines(const std::string& report) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < report.size();) {
    const std::size_t end = report.find("\r\n", start);
    lines.push_back(report.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

namespace {

// The section number of each satellite, in the order of the report.
std::map<std::string, int> sectionOrder(const std::string& report) {
  std::map<std::string, int> order;
  for (const std::string& line : reportLines(report)) {
    // The name is all that follows the eight characters of the label. emplace leaves a known name
    // alone, so a satellite keeps the number of its first section.
    if (line.rfind("Sat.   :", 0) == 0) order.emplace(line.substr(8), int(order.size()));
  }
  return order;
}

// Eight sectors of 45 degrees. Whole degrees never fall on a bound: 67 is still northeast, 68 is
// east. North is what remains at both ends, 0 to 22 and from 338 on. The one-character names carry
// two blanks to match the width of the others.
const char* compassOf(int azimuth) {
  if (azimuth > 22.5 && azimuth <= 67.5) return "北東";
  if (azimuth > 67.5 && azimuth <= 112.5) return "東  ";
  if (azimuth > 112.5 && azimuth <= 157.5) return "南東";
  if (azimuth > 157.5 && azimuth <= 202.5) return "南  ";
  if (azimuth > 202.5 && azimuth <= 247.5) return "南西";
  if (azimuth > 247.5 && azimuth <= 292.5) return "西  ";
  if (azimuth > 292.5 && azimuth <= 337.5) return "北西";
  return "北  ";
}

std::string rowOf(const ListedPass& pass) {
  const auto date = [](const std::string& when) {
    // "2012-05-02 21:03:45" gives "12/05/02" here and "21:03:45" from the time below.
    return when.substr(2, 2) + "/" + when.substr(5, 2) + "/" + when.substr(8, 2);
  };
  const auto time = [](const std::string& when) { return when.substr(11, 8); };
  std::string elevation = std::to_string(pass.maximumElevation);
  // Right-aligned in three places, "41" becoming " 41"; the number may have no more than three
  // digits.
  elevation.insert(0, 3 - elevation.size(), ' ');
  return std::string(7, ' ') + (pass.satellite + std::string(8, ' ')).substr(0, 8) + " " +
         date(pass.aos) + " " + time(pass.aos) + "  " + sjis(compassOf(pass.aosAzimuth)) + " " +
         time(pass.tca) + "  " + sjis(compassOf(pass.tcaAzimuth)) + elevation + "    " +
         time(pass.los) + "  " + sjis(compassOf(pass.losAzimuth)) + " ";
}

}  // namespace

std::vector<std::string> expectedRows(const std::string& listName, const std::string& report,
                                      int threshold) {
  const std::map<std::string, int> sections = sectionOrder(report);
  std::vector<ListedPass> kept;
  for (const ListedPass& pass : listedPasses(listName))
    if (pass.maximumElevation >= threshold) kept.push_back(pass);
  std::stable_sort(kept.begin(), kept.end(), [&](const ListedPass& a, const ListedPass& b) {
    // The AOS compares as text, which is also the order of time because its fields run from year
    // to second with fixed widths. A satellite without a section in the report makes at() throw.
    return std::pair(a.aos, sections.at(a.satellite)) < std::pair(b.aos, sections.at(b.satellite));
  });
  std::vector<std::string> rows;
  for (const ListedPass& pass : kept) rows.push_back(rowOf(pass));
  return rows;
}

std::string realisticCaseName(const RealisticCase& c) {
  std::string name = std::string(c.report).substr(8);  // after "satinfo-"
  name = name.substr(0, name.find('.'));
  // GoogleTest names take no dashes: "satinfo-ja-title.txt" at 10 becomes "ja_title_at_10".
  std::replace(name.begin(), name.end(), '-', '_');
  return name + "_at_" + std::to_string(c.threshold);
}

}  // namespace pasken::test
