/*
 * Both results are plain arithmetic on the arguments: a first-order Doppler shift, and a
 * revolution count from the epoch's mean elements that never runs the propagator.
 */
#include "predict/passes/pass_event.h"

#include <cmath>

#include "predict/time/civil_time.h"

namespace pasken::predict {

namespace {

constexpr double speedOfLightKmPerS = 299792.458;

}  // namespace

double dopplerShiftHz(double rangeRateKmPerS, double downlinkHz) {
  return -rangeRateKmPerS / speedOfLightKmPerS * downlinkHz;
}

long orbitNumberAt(const OrbitalElements& elements, std::int64_t time) {
  const double daysSinceEpoch =
      (static_cast<double>(time) - secondsOfJulianDate(elements.epochJulianDate)) / 86400;
  const double turns = elements.meanMotionRevPerDay * daysSinceEpoch +
                       (elements.meanAnomalyDeg + elements.argumentOfPerigeeDeg) / 360;
  // Floor, not a bare cast, keeps times before the epoch right: -0.3 turns must give -1, where a
  // cast would give 0.
  return elements.revolutionNumberAtEpoch + static_cast<long>(std::floor(turns));
}

}  // namespace pasken::predict
