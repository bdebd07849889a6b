/*
 * Turns printed reports and pass lists back into the values they were made from, so that tests can
 * feed them to the layout or compare times. A report is cut into lines, a satellite line opens a
 * section, and each AOS line with the two after it becomes one pass. Events are read by fixed
 * columns, so a change in the report's layout has to be followed here. Both routes share one
 * conversion from Japan time to UTC seconds.
 */
#include "tests/predict/fixture_reports.h"

#include <algorithm>
#include <sstream>

#include "predict/time/civil_time.h"
#include "tests/support/realistic_report.h"
#include "tests/support/temporary_folder.h"

namespace pasken::test {

namespace {

constexpr std::int64_t japanOffset = 9 * 3600;

// "yy/mm/dd hh:mm:ss", "yyyy/mm/dd hh:mm:ss" or "yyyy-mm-dd hh:mm:ss", Japan time.
std::int64_t japanTime(const std::string& text) {
  // A 17-character text has a two-digit year. With "20" in front, "18/01/21 00:00:00" becomes 19
  // characters long and the offsets below fit all three forms; the separators are not looked at.
  std::string full = text.size() == 17 ? "20" + text : text;
  predict::CivilTime time;
  time.year = std::stoi(full.substr(0, 4));
  time.month = std::stoi(full.substr(5, 2));
  time.day = std::stoi(full.substr(8, 2));
  time.hour = std::stoi(full.substr(11, 2));
  time.minute = std::stoi(full.substr(14, 2));
  time.second = std::stoi(full.substr(17, 2));
  return predict::secondsFromCivil(time) - japanOffset;
}

// An 81-character line has a four-digit year, which moves everything after the date two columns to
// the right: the fields start at 27 instead of 25.
predict::PassEvent eventOf(const std::string& line) {
  const bool fourDigit = line.size() == 81;
  predict::PassEvent event;
  event.time = japanTime(line.substr(8, fourDigit ? 19 : 17));
  std::istringstream fields(line.substr(fourDigit ? 27 : 25));
  double rangeRate = 0;
  double doppler = 0;
  fields >> event.azimuthDeg >> event.elevationDeg >> event.rangeKm >> rangeRate >>
      event.heightKm >> doppler >> event.orbitNumber;
  // A range rate that both the printed range rate and the Doppler figure round to: the middle
  // of where their two intervals meet.
  const double perHz = 299792.458 / predict::dopplerReferenceFrequencyHz;
  // The Doppler figure has the opposite sign to the range rate, so its upper end, half a hertz up,
  // gives the lower bound of the rate.
  const double low = std::max(rangeRate - 0.0005, -(doppler + 0.5) * perHz);
  const double high = std::min(rangeRate + 0.0005, -(doppler - 0.5) * perHz);
  // "-0.000" is a small negative rate, "+0.000" a small positive one.
  const bool negative = line.find('-', fourDigit ? 46 : 44) < (fourDigit ? 54u : 52u);
  // Keeping both ends on the printed sign's side preserves "-0.000": ends of -0.0005 and 0.0005
  // would average to 0, but clamped they give about -0.00025.
  event.rangeRateKmPerS = (negative ? std::min(low, -1e-7) + std::min(high, -1e-7)
                                    : std::max(low, 1e-7) + std::max(high, 1e-7)) /
                          2;
  return event;
}

}  // namespace

// A final CR LF adds no empty line, while a last line without one is kept: substr cuts the
// oversized length at the end of the text.
std::vector<std::string> crLfLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return lines;
}

std::vector<predict::SatelliteSection> sectionsOfReport(const std::string& report) {
  const std::vector<std::string> lines = crLfLines(report);
  std::vector<predict::SatelliteSection> sections;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const std::string& line = lines[index];
    if (line.rfind("Sat.   :", 0) == 0) {
      sections.push_back({line.substr(8), {}});
    } else if (line.rfind("AOS ", 0) == 0) {
      // A satellite line must have come before, and two more event lines must follow this one.
      sections.back().passes.push_back(
          {eventOf(line), eventOf(lines[index + 1]), eventOf(lines[index + 2])});
      index += 2;
    }
  }
  return sections;
}

std::vector<TimedPass> timedPasses(const std::string& listName) {
  std::vector<TimedPass> passes;
  for (const ListedPass& pass : listedPasses(listName)) {
    passes.push_back({pass.satellite, japanTime(pass.aos), japanTime(pass.tca), japanTime(pass.los),
                      pass.aosAzimuth, pass.tcaAzimuth, pass.losAzimuth, pass.maximumElevation});
  }
  return passes;
}

}  // namespace pasken::test
