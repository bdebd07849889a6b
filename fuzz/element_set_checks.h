// The properties every reader of element sets keeps, whatever its input: each set it gives
// has a name and its elements in their ranges; and the comparison of two readings.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "predict/propagator/orbital_elements.h"
#include "predict/time/civil_time.h"

namespace pasken::fuzz {

using predict::OrbitalElements;

inline bool sameSet(const OrbitalElements& a, const OrbitalElements& b) {
  return a.name == b.name && a.catalogNumber == b.catalogNumber &&
         a.epochJulianDate == b.epochJulianDate && a.meanMotionDot == b.meanMotionDot &&
         a.meanMotionDDot == b.meanMotionDDot && a.bstar == b.bstar &&
         a.inclinationDeg == b.inclinationDeg && a.rightAscensionDeg == b.rightAscensionDeg &&
         a.eccentricity == b.eccentricity && a.argumentOfPerigeeDeg == b.argumentOfPerigeeDeg &&
         a.meanAnomalyDeg == b.meanAnomalyDeg && a.meanMotionRevPerDay == b.meanMotionRevPerDay &&
         a.revolutionNumberAtEpoch == b.revolutionNumberAtEpoch;
}

inline bool sameSets(const std::vector<OrbitalElements>& a, const std::vector<OrbitalElements>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!sameSet(a[i], b[i])) return false;
  }
  return true;
}

inline bool within(double value, double low, double high) { return value >= low && value <= high; }

// `set` against the ranges of any reader: catalogue numbers up to `largestCatalogNumber`,
// epochs in the years `firstYear` to `lastYear` (a day more for the 367th day that the
// two-line form allows).
inline void checkSet(const OrbitalElements& set, int largestCatalogNumber, int firstYear,
                     int lastYear) {
  check(!set.name.empty(), "every set has a name");
  check(set.catalogNumber >= 0 && set.catalogNumber <= largestCatalogNumber,
        "a catalogue number is within its form's range");
  check(within(set.inclinationDeg, 0, 180), "the inclination is within 0 to 180");
  check(within(set.rightAscensionDeg, 0, 360), "the node is within 0 to 360");
  check(within(set.argumentOfPerigeeDeg, 0, 360), "the perigee is within 0 to 360");
  check(within(set.meanAnomalyDeg, 0, 360), "the mean anomaly is within 0 to 360");
  check(set.eccentricity >= 0 && set.eccentricity < 1, "the eccentricity is within [0, 1)");
  check(std::isfinite(set.meanMotionRevPerDay) && std::isfinite(set.meanMotionDot) &&
            std::isfinite(set.meanMotionDDot) && std::isfinite(set.bstar),
        "the motion and drag terms are finite");
  const auto julianDateOfYear = [](int year) {
    return predict::julianDateOfSeconds(static_cast<double>(predict::daysFromCivil(year, 1, 1)) *
                                        86400);
  };
  check(
      within(set.epochJulianDate, julianDateOfYear(firstYear), julianDateOfYear(lastYear + 1) + 1),
      "the epoch is within its form's years");
}

}  // namespace pasken::fuzz
