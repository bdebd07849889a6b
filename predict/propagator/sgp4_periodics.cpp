#include "predict/propagator/sgp4_periodics.h"

#include <cmath>

#include "predict/propagator/propagation_error.h"
#include "predict/propagator/sgp4_constants.h"

namespace pasken::predict {
namespace {

// The perigee and eccentricity in Lyddane's non-singular form (e cos w, e sin w), with the
// long-period J3 terms, which the theory adds to these and to the mean longitude.
struct LongPeriodOrbit {
  double axn;            // e cos w
  double ayn;            // e sin w, with the J3 term
  double meanLongitude;  // with the J3 term
};

LongPeriodOrbit longPeriodOrbit(const MeanElements& m, double sinI, double cosI) {
  constexpr double j3OverJ2 = wgs72::j3 / wgs72::j2;
  // The J3 term divides by 1 + cos i; keep it finite for retrograde equatorial orbits.
  constexpr double smallestDivisor = 1.5e-12;
  const double onePlusCosI = std::fabs(1.0 + cosI) > smallestDivisor ? 1.0 + cosI : smallestDivisor;
  const double semiLatusRectumInverse =
      1.0 / (m.semiMajorAxis * (1.0 - m.eccentricity * m.eccentricity));
  LongPeriodOrbit orbit;
  orbit.axn = m.eccentricity * std::cos(m.argumentOfPerigee);
  orbit.ayn = m.eccentricity * std::sin(m.argumentOfPerigee) +
              semiLatusRectumInverse * -0.5 * j3OverJ2 * sinI;
  orbit.meanLongitude = m.meanAnomaly + m.argumentOfPerigee + m.rightAscension +
                        semiLatusRectumInverse * -0.25 * j3OverJ2 * sinI * (3.0 + 5.0 * cosI) /
                            onePlusCosI * orbit.axn;
  return orbit;
}

// Kepler's equation in Lyddane's variables, for E + w, by Newton's method; a step is held to
// 0.95 radians, as it can overshoot for highly eccentric orbits.
double eccentricAnomalyPlusPerigee(double meanArgumentOfLatitude, double axn, double ayn) {
  constexpr int maximumIterations = 10;
  constexpr double tolerance = 1.0e-12;
  constexpr double largestStep = 0.95;
  double anomaly = meanArgumentOfLatitude;
  for (int i = 0; i < maximumIterations; ++i) {
    const double sinA = std::sin(anomaly);
    const double cosA = std::cos(anomaly);
    double step = (meanArgumentOfLatitude - ayn * cosA + axn * sinA - anomaly) /
                  (1.0 - cosA * axn - sinA * ayn);
    if (std::fabs(step) >= largestStep) step = step > 0 ? largestStep : -largestStep;
    anomaly += step;
    if (std::fabs(step) < tolerance) break;
  }
  return anomaly;
}

}  // namespace

TemeState osculatingState(const MeanElements& m) {
  const double sinI = std::sin(m.inclination);
  const double cosI = std::cos(m.inclination);
  const LongPeriodOrbit lp = longPeriodOrbit(m, sinI, cosI);

  const double anomaly = eccentricAnomalyPlusPerigee(
      std::fmod(lp.meanLongitude - m.rightAscension, twoPi), lp.axn, lp.ayn);
  const double sinA = std::sin(anomaly);
  const double cosA = std::cos(anomaly);
  const double eCosE = lp.axn * cosA + lp.ayn * sinA;
  const double eSinE = lp.axn * sinA - lp.ayn * cosA;
  const double eSquared = lp.axn * lp.axn + lp.ayn * lp.ayn;
  const double a = m.semiMajorAxis;
  const double semiLatusRectum = a * (1.0 - eSquared);
  if (semiLatusRectum < 0.0) {
    throw PropagationError(PropagationError::Condition::semiLatusRectum,
                           "the semi-latus rectum is negative");
  }
  const double r = a * (1.0 - eCosE);
  // The radial and transverse speeds, in units of ke Earth radii per minute.
  const double radialSpeed = std::sqrt(a) * eSinE / r;
  const double transverseSpeed = std::sqrt(semiLatusRectum) / r;
  const double beta = std::sqrt(1.0 - eSquared);
  const double eSinEOverOnePlusBeta = eSinE / (1.0 + beta);
  const double sinU = a / r * (sinA - lp.ayn - lp.axn * eSinEOverOnePlusBeta);
  const double cosU = a / r * (cosA - lp.axn + lp.ayn * eSinEOverOnePlusBeta);
  const double u = std::atan2(sinU, cosU);
  const double sin2U = 2.0 * cosU * sinU;
  const double cos2U = 1.0 - 2.0 * sinU * sinU;

  // The short-period J2 perturbations of the radius, the argument of latitude, the node, the
  // inclination and the two speeds.
  const double cosI2 = cosI * cosI;
  const double j2OverP = 0.5 * wgs72::j2 / semiLatusRectum;
  const double j2OverP2 = j2OverP / semiLatusRectum;
  const double radius = r * (1.0 - 1.5 * j2OverP2 * beta * (3.0 * cosI2 - 1.0)) +
                        0.5 * j2OverP * (1.0 - cosI2) * cos2U;
  if (radius < 1.0) {
    throw PropagationError(PropagationError::Condition::decayed, "the satellite has decayed");
  }
  const double argumentOfLatitude = u - 0.25 * j2OverP2 * (7.0 * cosI2 - 1.0) * sin2U;
  const double node = m.rightAscension + 1.5 * j2OverP2 * cosI * sin2U;
  const double inclination = m.inclination + 1.5 * j2OverP2 * cosI * sinI * cos2U;
  const double meanMotionOverKe = m.meanMotion / wgs72::ke;
  const double radialVelocity = radialSpeed - meanMotionOverKe * j2OverP * (1.0 - cosI2) * sin2U;
  const double transverseVelocity =
      transverseSpeed +
      meanMotionOverKe * j2OverP * ((1.0 - cosI2) * cos2U + 1.5 * (3.0 * cosI2 - 1.0));

  // The orbital plane's unit vectors: towards the satellite, and ahead of it.
  const double sinU2 = std::sin(argumentOfLatitude);
  const double cosU2 = std::cos(argumentOfLatitude);
  const double sinNode = std::sin(node);
  const double cosNode = std::cos(node);
  const double sinInc = std::sin(inclination);
  const double cosInc = std::cos(inclination);
  const double mx = -sinNode * cosInc;
  const double my = cosNode * cosInc;
  const double mz = sinInc;
  const double toSatellite[3] = {mx * sinU2 + cosNode * cosU2, my * sinU2 + sinNode * cosU2,
                                 mz * sinU2};
  const double ahead[3] = {mx * cosU2 - cosNode * sinU2, my * cosU2 - sinNode * sinU2, mz * cosU2};

  const double kmPerSecond = wgs72::earthRadiusKm * wgs72::ke / 60.0;
  TemeState state;
  for (int k = 0; k < 3; ++k) {
    state.position[k] = radius * toSatellite[k] * wgs72::earthRadiusKm;
    state.velocity[k] =
        (radialVelocity * toSatellite[k] + transverseVelocity * ahead[k]) * kmPerSecond;
  }
  return state;
}

}  // namespace pasken::predict
