// The satellite's mean orbit at the elements' epoch, in the form the propagator's theory
// (Brouwer's) is written in.
// The SGP4 report's initl, with sgp4init's checks of the elements.
#pragma once

#include "predict/propagator/orbital_elements.h"

namespace pasken::predict {

// Angles in radians, the mean motion in radians per minute, the semi-major axis in Earth
// radii.
struct EpochOrbit {
  double julianDate;
  double eccentricity;
  double inclination;
  double argumentOfPerigee;
  double rightAscension;
  double meanAnomaly;
  double bstar;
  // Brouwer's mean motion and the semi-major axis that goes with it by Kepler's third law.
  double meanMotion;
  double semiMajorAxis;
  double cosInclination;
  double sinInclination;
  double betaSquared;  // 1 - e^2
  double beta;         // sqrt(1 - e^2)

  double perigeeHeightKm() const;
  double periodMinutes() const;
  // SDP4's domain: a period of 225 minutes or more, where the Moon and Sun pull harder than the
  // air drags and resonance with the Earth's rotation can set in.
  bool isDeepSpace() const { return periodMinutes() >= 225.0; }
};

// The epoch orbit of `elements`; raises PropagationError for an eccentricity outside [0, 1)
// or a mean motion that is not positive.
EpochOrbit epochOrbitOf(const OrbitalElements& elements);

}  // namespace pasken::predict
