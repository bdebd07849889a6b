// The secular rates of a deep-space orbit's elements under the Moon's and the Sun's pull.
// The first part of the SGP4 report's dsinit (the lunar-solar secular terms).
#pragma once

#include "predict/propagator/sdp4_lunar_solar_terms.h"

namespace pasken::predict {

// Radians (or eccentricity) per minute.
struct LunarSolarRates {
  double eccentricity;
  double inclination;
  double meanAnomaly;
  double argumentOfPerigee;
  double rightAscension;
};

LunarSolarRates lunarSolarRatesOf(const LunarSolarTerms& terms, const EpochOrbit& orbit);

}  // namespace pasken::predict
