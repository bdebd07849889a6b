#include "predict/propagator/sdp4_lunar_solar_periodics.h"

#include <cmath>
#include <numbers>

#include "predict/propagator/sgp4_constants.h"

namespace pasken::predict {
namespace {

// Below this inclination (in radians) the node and perigee are ill-defined, and the
// perturbations are added in Lyddane's non-singular variables instead.
constexpr double lyddaneInclination = 0.2;

}  // namespace

LunarSolarPeriodics::LunarSolarPeriodics(const LunarSolarTerms& terms, const EpochOrbit& orbit) {
  const double e2 = orbit.eccentricity * orbit.eccentricity;
  sun_ = coefficientsOf(terms.sun, e2, terms.sunMeanAnomaly, sunMeanMotion, sunEccentricity);
  moon_ = coefficientsOf(terms.moon, e2, terms.moonMeanAnomaly, moonMeanMotion, moonEccentricity);
}

LunarSolarPeriodics::BodyCoefficients LunarSolarPeriodics::coefficientsOf(
    const ThirdBodyTerms& t, double eccentricitySquared, double meanAnomalyAtEpoch,
    double meanMotion, double eccentricity) {
  BodyCoefficients c;
  c.meanAnomalyAtEpoch = meanAnomalyAtEpoch;
  c.meanMotion = meanMotion;
  c.eccentricity = eccentricity;
  c.e2 = 2.0 * t.s1 * t.s6;
  c.e3 = 2.0 * t.s1 * t.s7;
  c.i2 = 2.0 * t.s2 * t.z12;
  c.i3 = 2.0 * t.s2 * (t.z13 - t.z11);
  c.l2 = -2.0 * t.s3 * t.z2;
  c.l3 = -2.0 * t.s3 * (t.z3 - t.z1);
  c.l4 = -2.0 * t.s3 * (-21.0 - 9.0 * eccentricitySquared) * eccentricity;
  c.gh2 = 2.0 * t.s4 * t.z32;
  c.gh3 = 2.0 * t.s4 * (t.z33 - t.z31);
  c.gh4 = -18.0 * t.s4 * eccentricity;
  c.h2 = -2.0 * t.s2 * t.z22;
  c.h3 = -2.0 * t.s2 * (t.z23 - t.z21);
  return c;
}

LunarSolarPeriodics::Perturbations LunarSolarPeriodics::perturbationsOf(const BodyCoefficients& c,
                                                                        double t) {
  const double meanAnomaly = c.meanAnomalyAtEpoch + c.meanMotion * t;
  // The body's true anomaly, to the first order in its eccentricity.
  const double trueAnomaly = meanAnomaly + 2.0 * c.eccentricity * std::sin(meanAnomaly);
  const double sinF = std::sin(trueAnomaly);
  const double f2 = 0.5 * sinF * sinF - 0.25;
  const double f3 = -0.5 * sinF * std::cos(trueAnomaly);
  return {c.e2 * f2 + c.e3 * f3, c.i2 * f2 + c.i3 * f3, c.l2 * f2 + c.l3 * f3 + c.l4 * sinF,
          c.gh2 * f2 + c.gh3 * f3 + c.gh4 * sinF, c.h2 * f2 + c.h3 * f3};
}

void LunarSolarPeriodics::apply(double t, MeanElements& m) const {
  const Perturbations sun = perturbationsOf(sun_, t);
  const Perturbations moon = perturbationsOf(moon_, t);
  const double dInclination = sun.inclination + moon.inclination;
  const double dMeanAnomaly = sun.meanAnomaly + moon.meanAnomaly;
  double dPerigeePlusNode = sun.perigeePlusNode + moon.perigeePlusNode;
  double dNode = sun.nodeTimesSinI + moon.nodeTimesSinI;

  m.inclination += dInclination;
  m.eccentricity += sun.eccentricity + moon.eccentricity;
  const double sinI = std::sin(m.inclination);
  const double cosI = std::cos(m.inclination);
  if (m.inclination >= lyddaneInclination) {
    dNode /= sinI;
    dPerigeePlusNode -= cosI * dNode;
    m.argumentOfPerigee += dPerigeePlusNode;
    m.rightAscension += dNode;
    m.meanAnomaly += dMeanAnomaly;
    return;
  }

  // The node from the perturbed components of the orbit's pole (sin i sin node,
  // sin i cos node), and the perigee from the perturbed longitude of the perigee. The node
  // keeps its sign (it is not made positive), so that the longitude of the perigee, which
  // counts it, stays continuous when the node regresses through zero.
  const double sinNode = std::sin(m.rightAscension);
  const double cosNode = std::cos(m.rightAscension);
  const double poleX = sinI * sinNode + dNode * cosNode + dInclination * cosI * sinNode;
  const double poleY = sinI * cosNode - dNode * sinNode + dInclination * cosI * cosNode;
  const double meanNode = std::fmod(m.rightAscension, twoPi);
  const double longitude = m.meanAnomaly + m.argumentOfPerigee + cosI * meanNode + dMeanAnomaly +
                           dPerigeePlusNode - dInclination * meanNode * sinI;
  double node = std::atan2(poleX, poleY);
  // On the mean node's turn.
  if (std::fabs(meanNode - node) > std::numbers::pi) {
    node += node < meanNode ? twoPi : -twoPi;
  }
  m.meanAnomaly += dMeanAnomaly;
  m.rightAscension = node;
  m.argumentOfPerigee = longitude - m.meanAnomaly - cosI * node;
}

}  // namespace pasken::predict
