// The propagator against the standard verification set: every element set propagated over
// its span, each state within a metre (near-Earth) or a hundred metres (deep space) of the
// published one, and the sets that fail doing so at the time and with the condition the
// published propagator stops at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "predict/propagator/sgp4.h"
#include "tests/predict/propagator/sgp4_verification_set.h"

namespace pasken::predict {
namespace {

using Condition = PropagationError::Condition;

const std::string dataFolder = PASKEN_TEST_DATA "/../predict/data/";

// The cases whose published states stop before the end of their span, or that have none
// (their epoch line repeats the previous case's state), and why the propagator stops.
struct ExpectedFailure {
  int catalogNumber;
  double startMinutes;  // tells the two spans of 20413 apart
  bool atEpoch;         // no state at all: the propagator cannot be made
  Condition condition;
};

const ExpectedFailure expectedFailures[] = {
    // Decayed in April 2006: drag takes the mean eccentricity below zero.
    {22312, 54.2028672, false, Condition::meanEccentricity},
    // Perigee 127 km: the same within a day.
    {28350, 0.0, false, Condition::meanEccentricity},
    // Sub-orbital (perigee -51 km) and lost in 50 minutes; the last stage of a decay.
    {28872, 0.0, false, Condition::decayed},
    {29141, 0.0, false, Condition::decayed},
    // The set's check of a negative semi-latus rectum (eccentricity 0.995).
    {33333, 0.0, false, Condition::semiLatusRectum},
    // A mean motion of 0.00001 revolutions a day, an orbit some 14,000 Earth radii across:
    // the Moon's and the Sun's perturbations, which grow with the orbit, take the
    // eccentricity out of its range at once.
    {33334, 0.0, true, Condition::perturbedEccentricity},
    // 3.5 years on, the lunar-solar perturbations have lowered the perigee into the Earth.
    {20413, 1844000.0, false, Condition::decayed},
};

const ExpectedFailure* expectedFailureOf(const verification::Case& c) {
  for (const ExpectedFailure& f : expectedFailures) {
    if (f.catalogNumber == c.elements.catalogNumber && f.startMinutes == c.startMinutes) {
      return &f;
    }
  }
  return nullptr;
}

// The times a case is propagated to: its epoch first, then from the start of its span in
// steps (the epoch again where a span through it comes to it), and the span's end when the
// steps miss it.
std::vector<double> propagationTimes(const verification::Case& c) {
  constexpr double sameTime = 1e-6;
  std::vector<double> times{0.0};
  for (int k = 0;; ++k) {
    const double t = c.startMinutes + k * c.stepMinutes;
    if (t > c.stopMinutes + sameTime) break;
    if (k > 0 || std::fabs(t) > sameTime) times.push_back(t);
  }
  if (times.back() < c.stopMinutes - sameTime) times.push_back(c.stopMinutes);
  return times;
}

double distance(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

struct Tolerance {
  double positionKm;
  double velocityKmPerSecond;
};
// A velocity bound of the position bound times the fastest angular rate of the group's
// orbits (low-Earth orbits, and deep-space orbits at a low perigee).
constexpr Tolerance nearEarthTolerance{0.001, 1e-6};
constexpr Tolerance deepSpaceTolerance{0.1, 1e-4};

struct LargestDifference {
  double km = 0;
  int catalogNumber = 0;
  double minutes = 0;
  void take(double differenceKm, int catalog, double t) {
    if (differenceKm > km) *this = {differenceKm, catalog, t};
  }
};

void expectCondition(Condition expected, const std::function<void()>& propagate,
                     const std::string& where) {
  try {
    propagate();
    ADD_FAILURE() << where << ": propagated, expected the propagator to fail";
  } catch (const PropagationError& e) {
    EXPECT_EQ(e.condition(), expected) << where << ": " << e.what();
  }
}

TEST(Sgp4Verification, EveryCaseGivesThePublishedStatesAndFailsWhereTheyStop) {
  const std::vector<verification::Case> cases =
      verification::readCases(dataFolder + "SGP4-VER.TLE");
  const std::vector<verification::ExpectedEphemeris> ephemerides =
      verification::readExpectedEphemerides(dataFolder + "tcppver.out");
  ASSERT_EQ(cases.size(), ephemerides.size());
  ASSERT_EQ(cases.size(), 33u);

  LargestDifference nearEarth, deepSpace, nearEarthVelocity, deepSpaceVelocity;
  int statesCompared = 0;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const verification::Case& c = cases[i];
    const std::vector<verification::ExpectedState>& expected = ephemerides[i].states;
    const int catalog = c.elements.catalogNumber;
    const std::string where = "case " + std::to_string(catalog) + " (line " +
                              std::to_string(c.lineNumber) + " of SGP4-VER.TLE)";
    ASSERT_EQ(ephemerides[i].catalogNumber, catalog) << where;
    const ExpectedFailure* failure = expectedFailureOf(c);
    if (failure && failure->atEpoch) {
      expectCondition(
          failure->condition, [&] { Sgp4 unused(c.elements); }, where);
      continue;
    }

    Sgp4 propagator(c.elements);
    const bool deep = 1440.0 / c.elements.meanMotionRevPerDay >= 225.0;  // minutes a turn
    EXPECT_EQ(propagator.isDeepSpace(), deep) << where;
    const Tolerance tolerance = deep ? deepSpaceTolerance : nearEarthTolerance;
    const std::vector<double> times = propagationTimes(c);
    ASSERT_LE(expected.size(), times.size()) << where;
    for (std::size_t k = 0; k < expected.size(); ++k) {
      const verification::ExpectedState& e = expected[k];
      ASSERT_NEAR(e.minutes, times[k], 1e-6) << where;
      const TemeState state = propagator.at(e.minutes);
      const double dr = distance(state.position, e.position);
      const double dv = distance(state.velocity, e.velocity);
      EXPECT_LE(dr, tolerance.positionKm) << where << " at " << e.minutes << " min";
      EXPECT_LE(dv, tolerance.velocityKmPerSecond) << where << " at " << e.minutes << " min";
      (deep ? deepSpace : nearEarth).take(dr, catalog, e.minutes);
      (deep ? deepSpaceVelocity : nearEarthVelocity).take(dv, catalog, e.minutes);
      ++statesCompared;
    }
    if (failure) {
      ASSERT_LT(expected.size(), times.size()) << where << ": the published states go on";
      const double next = times[expected.size()];
      expectCondition(
          failure->condition, [&] { propagator.at(next); },
          where + " at " + std::to_string(next) + " min");
    } else {
      EXPECT_EQ(expected.size(), times.size()) << where << ": the published states stop early";
    }
  }

  std::printf(
      "largest differences from the published states (%d states):\n"
      "  near-Earth: %.3g m at %d, %.1f min; %.3g mm/s at %d, %.1f min\n"
      "  deep space: %.3g m at %d, %.1f min; %.3g mm/s at %d, %.1f min\n",
      statesCompared, nearEarth.km * 1000, nearEarth.catalogNumber, nearEarth.minutes,
      nearEarthVelocity.km * 1e6, nearEarthVelocity.catalogNumber, nearEarthVelocity.minutes,
      deepSpace.km * 1000, deepSpace.catalogNumber, deepSpace.minutes, deepSpaceVelocity.km * 1e6,
      deepSpaceVelocity.catalogNumber, deepSpaceVelocity.minutes);
}

}  // namespace
}  // namespace pasken::predict
