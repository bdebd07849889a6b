/*
 * Checks a station's position against the accepted ranges and throws a ReportError with the
 * caller's status, naming the source and the first value found outside them.
 */
#include "predict/frames/station.h"

#include <cstdio>

namespace pasken::predict {

namespace {

std::string figure(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

}  // namespace

void checkStationRanges(const Station& station, ExitStatus status, const std::string& source) {
  const GeodeticPosition& p = station.position;
  const double altitudeM = p.heightKm * 1000;
  std::string problem;
  // Each range is tested as a negated "inside", so that a NaN, which fails both comparisons, is
  // reported too.
  if (!(p.latitudeDeg >= -90 && p.latitudeDeg <= 90)) {
    problem = "latitude " + figure(p.latitudeDeg) + " is outside -90 to 90 degrees";
  } else if (!(p.longitudeDeg >= -180 && p.longitudeDeg <= 360)) {
    problem = "longitude " + figure(p.longitudeDeg) + " is outside -180 to 360 degrees";
  } else if (!(altitudeM >= -500 && altitudeM <= 9000)) {
    problem = "altitude " + figure(altitudeM) + " m is outside -500 to 9000 m";
  }
  if (!problem.empty()) throw ReportError(status, source + ": the station's " + problem);
}

}  // namespace pasken::predict
