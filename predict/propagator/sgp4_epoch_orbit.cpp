/*
 * Checks an element set and converts it to the propagator's units and to Brouwer's mean motion.
 * The conversion fills one structure in order, because the mean motion correction reads the
 * inclination and eccentricity terms, and the semi-major axis follows from the corrected motion.
 */
#include "predict/propagator/sgp4_epoch_orbit.h"

#include <cmath>
#include <numbers>

#include "predict/propagator/propagation_error.h"
#include "predict/propagator/sgp4_constants.h"

namespace pasken::predict {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180.0;

void checkElements(const OrbitalElements& elements) {
  // Written as a negated range so that a value that is not a number is refused too. An
  // eccentricity of 1 would make beta zero, and brouwerMeanMotion divides by it.
  if (!(elements.eccentricity >= 0.0 && elements.eccentricity < 1.0)) {
    throw PropagationError(PropagationError::Condition::meanEccentricity,
                           "the eccentricity is outside [0, 1)");
  }
  if (!(elements.meanMotionRevPerDay > 0.0)) {
    throw PropagationError(PropagationError::Condition::meanMotion,
                           "the mean motion is not positive");
  }
}

// The element sets give Kozai's mean motion, which takes the Earth's oblateness into the mean
// motion differently from Brouwer's. The series inverts the relation between them (to the
// third order in the J2 term) at the elements' eccentricity and inclination.
double brouwerMeanMotion(double kozaiMeanMotion, const EpochOrbit& orbit) {
  // The term changes sign where the squared cosine of the inclination is 1/3, near 54.7 degrees:
  // below that inclination Brouwer's motion comes out slower than Kozai's.
  const double oblatenessTerm = 0.75 * wgs72::j2 *
                                (3.0 * orbit.cosInclination * orbit.cosInclination - 1.0) /
                                (orbit.beta * orbit.betaSquared);
  const double kozaiAxis = std::pow(wgs72::ke / kozaiMeanMotion, 2.0 / 3.0);
  const double delta1 = oblatenessTerm / (kozaiAxis * kozaiAxis);
  const double axis =
      kozaiAxis * (1.0 - delta1 * (1.0 / 3.0 + delta1 * (1.0 + 134.0 / 81.0 * delta1)));
  const double delta0 = oblatenessTerm / (axis * axis);
  return kozaiMeanMotion / (1.0 + delta0);
}

}  // namespace

// With an axis of 1.1 and an eccentricity of 0.05 the perigee is at 1.045 Earth radii, about 287
// km up.
double EpochOrbit::perigeeHeightKm() const {
  return (semiMajorAxis * (1.0 - eccentricity) - 1.0) * wgs72::earthRadiusKm;
}

double EpochOrbit::periodMinutes() const { return twoPi / meanMotion; }

EpochOrbit epochOrbitOf(const OrbitalElements& elements) {
  checkElements(elements);
  EpochOrbit orbit{};
  orbit.julianDate = elements.epochJulianDate;
  orbit.eccentricity = elements.eccentricity;
  orbit.inclination = elements.inclinationDeg * radiansPerDegree;
  orbit.argumentOfPerigee = elements.argumentOfPerigeeDeg * radiansPerDegree;
  orbit.rightAscension = elements.rightAscensionDeg * radiansPerDegree;
  orbit.meanAnomaly = elements.meanAnomalyDeg * radiansPerDegree;
  orbit.bstar = elements.bstar;
  orbit.cosInclination = std::cos(orbit.inclination);
  orbit.sinInclination = std::sin(orbit.inclination);
  orbit.betaSquared = 1.0 - orbit.eccentricity * orbit.eccentricity;
  orbit.beta = std::sqrt(orbit.betaSquared);
  // Two turns a day become about 0.008727 radians per minute. The orbit is only partly filled
  // here, but its cosine and both beta fields must already be set.
  orbit.meanMotion = brouwerMeanMotion(elements.meanMotionRevPerDay * twoPi / minutesPerDay, orbit);
  orbit.semiMajorAxis = std::pow(wgs72::ke / orbit.meanMotion, 2.0 / 3.0);
  return orbit;
}

}  // namespace pasken::predict
