/*
 * Reduces the Sun's and the Moon's pull on an orbit to the s and z terms that the secular rates
 * and the long-period perturbations share. lunarSolarTermsOf places both bodies for the epoch's
 * date and puts each through the same thirdBodyTerms, so they differ in their BodyOrbit alone. The
 * geometry stays as it was at the epoch; later motion enters through the mean anomalies.
 */
#include "predict/propagator/sdp4_lunar_solar_terms.h"

#include <cmath>

#include "predict/propagator/sgp4_constants.h"

namespace pasken::predict {
namespace {

// A perturbing body's orbit seen from the satellite's: its inclination, its node measured from
// the satellite's node, its argument of perigee, and its strength (its mass over the cube of
// its distance, in the propagator's units).
struct BodyOrbit {
  double cosInclination, sinInclination;
  // Of the satellite's node minus the body's; the direction cosines depend on this sign.
  double cosNode, sinNode;
  double cosPerigee, sinPerigee;
  double strength;
};

// The Sun's apparent orbit: the ecliptic's obliquity and the perigee's longitude.
constexpr double sunStrength = 2.9864797e-6;
constexpr double sunCosInclination = 0.91744867;
constexpr double sunSinInclination = 0.39785416;
constexpr double sunCosPerigee = 0.1945905;
constexpr double sunSinPerigee = -0.98088458;
constexpr double moonStrength = 4.7968065e-7;

// The days from 1900 January 0.5 (the epoch of the bodies' orbits) to `julianDate`.
double daysSince1900(double julianDate) { return julianDate - 2415020.0; }

ThirdBodyTerms thirdBodyTerms(const BodyOrbit& body, const EpochOrbit& orbit) {
  const double cosI = orbit.cosInclination;
  const double sinI = orbit.sinInclination;
  const double cosW = std::cos(orbit.argumentOfPerigee);
  const double sinW = std::sin(orbit.argumentOfPerigee);
  const double e2 = orbit.eccentricity * orbit.eccentricity;

  // The direction cosines between the body's orbit and the satellite's.
  const double a1 =
      body.cosPerigee * body.cosNode + body.sinPerigee * body.cosInclination * body.sinNode;
  const double a3 =
      -body.sinPerigee * body.cosNode + body.cosPerigee * body.cosInclination * body.sinNode;
  const double a7 =
      -body.cosPerigee * body.sinNode + body.sinPerigee * body.cosInclination * body.cosNode;
  const double a8 = body.sinPerigee * body.sinInclination;
  const double a9 =
      body.sinPerigee * body.sinNode + body.cosPerigee * body.cosInclination * body.cosNode;
  const double a10 = body.cosPerigee * body.sinInclination;
  // Tilting by the satellite's inclination completes two unit vectors in its orbit's frame (along
  // the node, ahead in the plane, along the normal): (a1, a2, a5) points to the body's perigee,
  // (a3, a4, a6) a quarter turn further on.
  const double a2 = cosI * a7 + sinI * a8;
  const double a4 = cosI * a9 + sinI * a10;
  const double a5 = -sinI * a7 + cosI * a8;
  const double a6 = -sinI * a9 + cosI * a10;

  // Turned by the argument of perigee, x1 and x2 lie along the satellite's perigee, x3 and x4 a
  // quarter turn ahead; x5 to x8 carry the normal components.
  const double x1 = a1 * cosW + a2 * sinW;
  const double x2 = a3 * cosW + a4 * sinW;
  const double x3 = -a1 * sinW + a2 * cosW;
  const double x4 = -a3 * sinW + a4 * cosW;
  const double x5 = a5 * sinW;
  const double x6 = a6 * sinW;
  const double x7 = a5 * cosW;
  const double x8 = a6 * cosW;

  ThirdBodyTerms t;
  t.z31 = 12.0 * x1 * x1 - 3.0 * x3 * x3;
  t.z32 = 24.0 * x1 * x2 - 6.0 * x3 * x4;
  t.z33 = 12.0 * x2 * x2 - 3.0 * x4 * x4;
  t.z1 = 3.0 * (a1 * a1 + a2 * a2) + t.z31 * e2;
  t.z2 = 6.0 * (a1 * a3 + a2 * a4) + t.z32 * e2;
  t.z3 = 3.0 * (a3 * a3 + a4 * a4) + t.z33 * e2;
  t.z11 = -6.0 * a1 * a5 + e2 * (-24.0 * x1 * x7 - 6.0 * x3 * x5);
  t.z12 =
      -6.0 * (a1 * a6 + a3 * a5) + e2 * (-24.0 * (x2 * x7 + x1 * x8) - 6.0 * (x3 * x6 + x4 * x5));
  t.z13 = -6.0 * a3 * a6 + e2 * (-24.0 * x2 * x8 - 6.0 * x4 * x6);
  t.z21 = 6.0 * a2 * a5 + e2 * (24.0 * x1 * x5 - 6.0 * x3 * x7);
  t.z22 = 6.0 * (a4 * a5 + a2 * a6) + e2 * (24.0 * (x2 * x5 + x1 * x6) - 6.0 * (x4 * x7 + x3 * x8));
  t.z23 = 6.0 * a4 * a6 + e2 * (24.0 * x2 * x6 - 6.0 * x4 * x8);
  // Second step for z1 to z3: each line reads the value set above, so the order matters.
  t.z1 = 2.0 * t.z1 + orbit.betaSquared * t.z31;
  t.z2 = 2.0 * t.z2 + orbit.betaSquared * t.z32;
  t.z3 = 2.0 * t.z3 + orbit.betaSquared * t.z33;
  t.s3 = body.strength / orbit.meanMotion;
  t.s2 = -0.5 * t.s3 / orbit.beta;
  t.s4 = t.s3 * orbit.beta;
  // Zero for a circular orbit, which so gets no eccentricity change from either body.
  t.s1 = -15.0 * orbit.eccentricity * t.s4;
  t.s5 = x1 * x3 + x2 * x4;
  t.s6 = x2 * x3 + x1 * x4;
  t.s7 = x2 * x4 - x1 * x3;
  return t;
}

}  // namespace

LunarSolarTerms lunarSolarTermsOf(const EpochOrbit& orbit) {
  // Julian date 2451545.0 gives 36525; the rates below are radians per day.
  const double day = daysSince1900(orbit.julianDate);
  const double cosNode = std::cos(orbit.rightAscension);
  const double sinNode = std::sin(orbit.rightAscension);

  // The Moon's orbit on the equator: its node regresses along the ecliptic in 18.6 years,
  // which swings its inclination to the equator and its node on it.
  const double moonEclipticNode = std::fmod(4.5236020 - 9.2422029e-4 * day, twoPi);
  const double sinEclipticNode = std::sin(moonEclipticNode);
  const double cosEclipticNode = std::cos(moonEclipticNode);
  const double moonCosInclination = 0.91375164 - 0.03568096 * cosEclipticNode;
  // The cosine runs from 0.878 to 0.949 (28.6 to 18.3 degrees), so this sine stays above 0.31 and
  // can divide below.
  const double moonSinInclination = std::sqrt(1.0 - moonCosInclination * moonCosInclination);
  const double moonSinNode = 0.089683511 * sinEclipticNode / moonSinInclination;
  const double moonCosNode = std::sqrt(1.0 - moonSinNode * moonSinNode);
  const double moonPerigeeLongitude = 5.8351514 + 0.0019443680 * day;
  const double perigeeFromNode =
      std::atan2(sunSinInclination * sinEclipticNode / moonSinInclination,
                 moonCosNode * cosEclipticNode + sunCosInclination * moonSinNode * sinEclipticNode);
  // The longitude less the ecliptic node is the arc from that node to the perigee; perigeeFromNode
  // adds the arc from the equator crossing to the ecliptic node, so the result counts from the
  // equator.
  const double moonPerigee = moonPerigeeLongitude + perigeeFromNode - moonEclipticNode;

  // The Sun's node is the equinox, at right ascension zero, so the difference of nodes is the
  // satellite's own node.
  const BodyOrbit sun{sunCosInclination, sunSinInclination, cosNode,    sinNode,
                      sunCosPerigee,     sunSinPerigee,     sunStrength};
  // The node difference by the subtraction formulas: a satellite node of 100 degrees and a Moon
  // node of 10 give the cosine and sine of 90.
  const BodyOrbit moon{moonCosInclination,
                       moonSinInclination,
                       moonCosNode * cosNode + moonSinNode * sinNode,
                       sinNode * moonCosNode - cosNode * moonSinNode,
                       std::cos(moonPerigee),
                       std::sin(moonPerigee),
                       moonStrength};

  LunarSolarTerms terms;
  terms.sun = thirdBodyTerms(sun, orbit);
  terms.moon = thirdBodyTerms(moon, orbit);
  // Mean longitude less perigee longitude: 0.2299715 - 0.0019444 = 0.2280271 radians a day, one
  // turn in about 27.55 days.
  terms.moonMeanAnomaly = std::fmod(4.7199672 + 0.22997150 * day - moonPerigeeLongitude, twoPi);
  terms.sunMeanAnomaly = std::fmod(6.2565837 + 0.017201977 * day, twoPi);
  return terms;
}

}  // namespace pasken::predict
