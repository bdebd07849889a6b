// The propagator's behaviour beyond the verification set's states: a state does not depend on
// the times asked for before it (the resonance integration goes on from the last one), and
// elements that are no orbit are refused at once.
#include "predict/propagator/sgp4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/predict/propagator/sgp4_verification_set.h"

namespace pasken::predict {
namespace {

using Condition = PropagationError::Condition;

OrbitalElements verificationElements(int catalogNumber) {
  const std::vector<verification::Case> cases =
      verification::readCases(PASKEN_TEST_DATA "/../predict/data/SGP4-VER.TLE");
  for (const verification::Case& c : cases) {
    if (c.elements.catalogNumber == catalogNumber) return c.elements;
  }
  throw std::runtime_error("no case " + std::to_string(catalogNumber));
}

TEST(Sgp4, AStateDoesNotDependOnTheTimesAskedForBefore) {
  // Near-Earth, deep space without resonance, synchronous and half-day resonance.
  const int catalogNumbers[] = {5, 28129, 24208, 9998, 8195, 21897};
  // Increasing, within one integration step and across several, backwards, through the
  // epoch, and the same time twice.
  const double times[] = {0.0,  10.0,  719.5, 720.0,  720.5, 3000.0, 2999.0, -1.0,
                          -750, -3000, 4321,  4321.0, 1e-3,  -1e-3,  9000.0};
  for (int catalogNumber : catalogNumbers) {
    const OrbitalElements elements = verificationElements(catalogNumber);
    Sgp4 reused(elements);
    for (double t : times) {
      Sgp4 fresh(elements);
      const TemeState expected = fresh.at(t);
      const TemeState state = reused.at(t);
      for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(state.position[k], expected.position[k]) << catalogNumber << " at " << t;
        EXPECT_EQ(state.velocity[k], expected.velocity[k]) << catalogNumber << " at " << t;
      }
    }
  }
}

TEST(Sgp4, RefusesElementsThatAreNoOrbit) {
  struct Case {
    double eccentricity;
    double meanMotionRevPerDay;
    double meanAnomalyDeg;
    Condition condition;
  };
  const double notANumber = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {1.0, 15.5, 90.0, Condition::meanEccentricity},  // parabolic
      {-0.001, 15.5, 90.0, Condition::meanEccentricity},
      {notANumber, 15.5, 90.0, Condition::meanEccentricity},
      {0.001, 0.0, 90.0, Condition::meanMotion},
      {0.001, -1.0, 90.0, Condition::meanMotion},
      {0.001, notANumber, 90.0, Condition::meanMotion},
      {0.5, 16.0, 0.0, Condition::decayed},  // at a perigee inside the Earth at the epoch
  };
  for (const Case& c : cases) {
    OrbitalElements elements = verificationElements(88888);
    elements.eccentricity = c.eccentricity;
    elements.meanMotionRevPerDay = c.meanMotionRevPerDay;
    elements.meanAnomalyDeg = c.meanAnomalyDeg;
    try {
      Sgp4 propagator(elements);
      ADD_FAILURE() << "e " << c.eccentricity << ", n " << c.meanMotionRevPerDay << ": accepted";
    } catch (const PropagationError& e) {
      EXPECT_EQ(e.condition(), c.condition)
          << "e " << c.eccentricity << ", n " << c.meanMotionRevPerDay << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace pasken::predict
