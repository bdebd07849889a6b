// Reads the propagator's standard verification set: the element sets of SGP4-VER.TLE, each
// with the span of minutes it is to be propagated over, and the states that the published
// propagator gives for them (tcppver.out).
#pragma once

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "predict/propagator/orbital_elements.h"

namespace pasken::predict::verification {

struct Case {
  OrbitalElements elements;
  double startMinutes;
  double stopMinutes;
  double stepMinutes;
  int lineNumber;  // of its first element line
};

struct ExpectedState {
  double minutes;
  std::array<double, 3> position;  // km
  std::array<double, 3> velocity;  // km/s
};

struct ExpectedEphemeris {
  int catalogNumber;
  std::vector<ExpectedState> states;
};

// The text of the 1-based columns first to last of `line`.
inline std::string columns(const std::string& line, std::size_t first, std::size_t last) {
  if (line.size() < last) throw std::runtime_error("short element line: " + line);
  return line.substr(first - 1, last - first + 1);
}

inline double number(const std::string& text) {
  std::size_t used = 0;
  const double value = std::stod(text, &used);
  if (text.find_first_not_of(' ', used) != std::string::npos) {
    throw std::runtime_error("not a number: '" + text + "'");
  }
  return value;
}

// A field in the sets' exponent form: sign, five digits after an implied decimal point, and
// the signed power of ten (" 12345-3" is 0.12345e-3).
inline double exponentField(const std::string& field) {
  const double mantissa = number("0." + field.substr(1, 5));
  const double exponent = number(field.substr(6, 2));
  return (field[0] == '-' ? -1.0 : 1.0) * mantissa * std::pow(10.0, exponent);
}

// The Julian date of `dayOfYear` (1.0 is January 1 at 0h) in the year of a two-digit `year`
// (57 to 99 are 1957 to 1999, the rest 2000 to 2056).
inline double epochJulianDate(int year, double dayOfYear) {
  const int fullYear = year < 57 ? 2000 + year : 1900 + year;
  const int y = fullYear - 1;
  // January 1 of year 1 (proleptic Gregorian) at 0h is Julian date 1721425.5.
  const double newYear = 1721425.5 + 365.0 * y + y / 4 - y / 100 + y / 400;
  return newYear + dayOfYear - 1.0;
}

inline Case caseOf(const std::string& line1, const std::string& line2, int lineNumber) {
  Case c{};
  OrbitalElements& e = c.elements;
  e.catalogNumber = static_cast<int>(number(columns(line1, 3, 7)));
  e.name = columns(line1, 3, 7);
  e.epochJulianDate = epochJulianDate(static_cast<int>(number(columns(line1, 19, 20))),
                                      number(columns(line1, 21, 32)));
  e.meanMotionDot = number(columns(line1, 34, 43));
  e.meanMotionDDot = exponentField(columns(line1, 45, 52));
  e.bstar = exponentField(columns(line1, 54, 61));
  e.inclinationDeg = number(columns(line2, 9, 16));
  e.rightAscensionDeg = number(columns(line2, 18, 25));
  e.eccentricity = number("0." + columns(line2, 27, 33));
  e.argumentOfPerigeeDeg = number(columns(line2, 35, 42));
  e.meanAnomalyDeg = number(columns(line2, 44, 51));
  e.meanMotionRevPerDay = number(columns(line2, 53, 63));
  std::istringstream span(line2.substr(69));
  if (!(span >> c.startMinutes >> c.stopMinutes >> c.stepMinutes)) {
    throw std::runtime_error("no span after the element set: " + line2);
  }
  c.lineNumber = lineNumber;
  return c;
}

inline std::ifstream openFile(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot open " + path);
  return file;
}

inline void removeCarriageReturn(std::string& line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
}

// The element sets; comment lines begin with '#'.
inline std::vector<Case> readCases(const std::string& path) {
  std::ifstream file = openFile(path);
  std::vector<Case> cases;
  std::string line, line1;
  int lineNumber = 0;
  while (std::getline(file, line)) {
    ++lineNumber;
    removeCarriageReturn(line);
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '1') {
      line1 = line;
    } else if (line[0] == '2' && !line1.empty()) {
      cases.push_back(caseOf(line1, line, lineNumber - 1));
      line1.clear();
    } else {
      throw std::runtime_error("unexpected line " + std::to_string(lineNumber) + " in " + path);
    }
  }
  return cases;
}

// The expected states: each case's block opens with "NNNNN xx"; each state line has the
// minutes, the position and the velocity first (then elements the tests do not use).
inline std::vector<ExpectedEphemeris> readExpectedEphemerides(const std::string& path) {
  std::ifstream file = openFile(path);
  std::vector<ExpectedEphemeris> ephemerides;
  std::string line;
  while (std::getline(file, line)) {
    removeCarriageReturn(line);
    std::istringstream fields(line);
    if (line.find("xx") != std::string::npos) {
      ExpectedEphemeris& ephemeris = ephemerides.emplace_back();
      fields >> ephemeris.catalogNumber;
      continue;
    }
    ExpectedState s;
    if (!(fields >> s.minutes >> s.position[0] >> s.position[1] >> s.position[2] >> s.velocity[0] >>
          s.velocity[1] >> s.velocity[2]) ||
        ephemerides.empty()) {
      throw std::runtime_error("unexpected line in " + path + ": " + line);
    }
    ephemerides.back().states.push_back(s);
  }
  return ephemerides;
}

}  // namespace pasken::predict::verification
