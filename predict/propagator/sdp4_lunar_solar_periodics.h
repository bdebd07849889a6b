// The long-period perturbations of a deep-space orbit by the Moon and the Sun, with their
// periods of half the bodies' orbits.
// The SGP4 report's dpper.
#pragma once

#include "predict/propagator/sdp4_lunar_solar_terms.h"
#include "predict/propagator/sgp4_mean_elements.h"

namespace pasken::predict {

class LunarSolarPeriodics {
 public:
  LunarSolarPeriodics(const LunarSolarTerms& terms, const EpochOrbit& orbit);

  // Adds the perturbations at `minutesSinceEpoch` to the eccentricity, inclination, perigee,
  // node and mean anomaly of `m`.
  void apply(double minutesSinceEpoch, MeanElements& m) const;

 private:
  // One body's coefficients of the perturbations, as functions of its true anomaly.
  struct BodyCoefficients {
    double meanAnomalyAtEpoch, meanMotion, eccentricity;
    double e2, e3;         // eccentricity
    double i2, i3;         // inclination
    double l2, l3, l4;     // mean anomaly
    double gh2, gh3, gh4;  // perigee plus node
    double h2, h3;         // node, times sin i
  };
  struct Perturbations {
    double eccentricity, inclination, meanAnomaly, perigeePlusNode, nodeTimesSinI;
  };

  static BodyCoefficients coefficientsOf(const ThirdBodyTerms& t, double eccentricitySquared,
                                         double meanAnomalyAtEpoch, double meanMotion,
                                         double eccentricity);
  static Perturbations perturbationsOf(const BodyCoefficients& c, double minutesSinceEpoch);

  BodyCoefficients sun_;
  BodyCoefficients moon_;
};

}  // namespace pasken::predict
