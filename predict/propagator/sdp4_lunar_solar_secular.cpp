#include "predict/propagator/sdp4_lunar_solar_secular.h"

#include <numbers>

namespace pasken::predict {
namespace {

// Within 3 degrees of the equator the node's rate, which divides by sin i, is left out: there
// the node hardly means anything and the rate would grow without bound.
constexpr double nearEquatorial = 5.2359877e-2;

struct BodyRates {
  double eccentricity, inclination, meanAnomaly, perigeePlusNode, nodeTimesSinI;
};

BodyRates bodyRates(const ThirdBodyTerms& t, double meanMotion, const EpochOrbit& orbit) {
  const double e2 = orbit.eccentricity * orbit.eccentricity;
  BodyRates r;
  r.eccentricity = t.s1 * meanMotion * t.s5;
  r.inclination = t.s2 * meanMotion * (t.z11 + t.z13);
  r.meanAnomaly = -meanMotion * t.s3 * (t.z1 + t.z3 - 14.0 - 6.0 * e2);
  r.perigeePlusNode = t.s4 * meanMotion * (t.z31 + t.z33 - 6.0);
  r.nodeTimesSinI = -meanMotion * t.s2 * (t.z21 + t.z23);
  const double i = orbit.inclination;
  if (i < nearEquatorial || i > std::numbers::pi - nearEquatorial) r.nodeTimesSinI = 0.0;
  return r;
}

}  // namespace

LunarSolarRates lunarSolarRatesOf(const LunarSolarTerms& terms, const EpochOrbit& orbit) {
  const BodyRates sun = bodyRates(terms.sun, sunMeanMotion, orbit);
  const BodyRates moon = bodyRates(terms.moon, moonMeanMotion, orbit);
  const double sinI = orbit.sinInclination;
  const double cosI = orbit.cosInclination;
  LunarSolarRates rates;
  rates.eccentricity = sun.eccentricity + moon.eccentricity;
  rates.inclination = sun.inclination + moon.inclination;
  rates.meanAnomaly = sun.meanAnomaly + moon.meanAnomaly;
  // The perigee is measured from the node, so it takes back the node's share of the
  // longitude of the perigee.
  rates.argumentOfPerigee = sun.perigeePlusNode + moon.perigeePlusNode;
  // (An orbit with sin i = 0 is near-equatorial, without node rates.)
  rates.rightAscension = 0.0;
  if (sinI != 0.0) {
    rates.rightAscension = (sun.nodeTimesSinI + moon.nodeTimesSinI) / sinI;
    rates.argumentOfPerigee -= cosI * rates.rightAscension;
  }
  return rates;
}

}  // namespace pasken::predict
