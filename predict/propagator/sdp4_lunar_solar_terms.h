// The Moon's and the Sun's pull on a deep-space orbit: the terms of each body's potential,
// expanded over the satellite's epoch orbit, from which SDP4 makes both the secular rates and
// the long-period perturbations they cause.
// The SGP4 report's dscom.
#pragma once

#include "predict/propagator/sgp4_epoch_orbit.h"

namespace pasken::predict {

// One body's terms, named as in the theory's publication (s1 to s7, z1 to z33): the s terms
// scale with the body's strength and the satellite's orbit size and eccentricity; the z terms
// hold the geometry of the two orbits.
struct ThirdBodyTerms {
  double s1, s2, s3, s4, s5, s6, s7;
  double z1, z2, z3;
  double z11, z12, z13;
  double z21, z22, z23;
  double z31, z32, z33;
};

struct LunarSolarTerms {
  ThirdBodyTerms sun;
  ThirdBodyTerms moon;
  // The bodies' mean anomalies at the epoch, in radians.
  double sunMeanAnomaly;
  double moonMeanAnomaly;
};

LunarSolarTerms lunarSolarTermsOf(const EpochOrbit& orbit);

// The bodies' mean motions in radians per minute and their orbits' eccentricities.
inline constexpr double sunMeanMotion = 1.19459e-5;
inline constexpr double moonMeanMotion = 1.5835218e-4;
inline constexpr double sunEccentricity = 0.01675;
inline constexpr double moonEccentricity = 0.05490;

}  // namespace pasken::predict
