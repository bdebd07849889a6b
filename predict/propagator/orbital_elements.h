// One satellite's mean orbital elements, as a two-line element set gives them. The element set
// reader fills this; the propagator (sgp4.h) turns it into positions.
#pragma once

#include <string>

namespace pasken::predict {

struct OrbitalElements {
  std::string name;  // the name line before the set, or the catalogue number when there is none
  std::string nameWhere;  // where the name was read ("FILE:LINE"), for messages about it
  int catalogNumber = 0;
  double epochJulianDate = 0;  // the elements' epoch, UTC, as a Julian date
  double meanMotionDot = 0;    // first derivative of the mean motion divided by 2, rev/day^2
  double meanMotionDDot = 0;   // second derivative divided by 6, rev/day^3
  double bstar = 0;            // drag term, 1/Earth radii
  double inclinationDeg = 0;
  double rightAscensionDeg = 0;  // of the ascending node
  double eccentricity = 0;
  double argumentOfPerigeeDeg = 0;
  double meanAnomalyDeg = 0;
  double meanMotionRevPerDay = 0;  // Kozai mean motion, as the set gives it
  int revolutionNumberAtEpoch = 0;
};

}  // namespace pasken::predict
