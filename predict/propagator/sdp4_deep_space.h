// SDP4's additions for deep-space orbits: the Moon's and the Sun's secular and long-period
// perturbations, and resonance with the Earth's rotation.
// Together the SGP4 report's dsinit, dspace and dpper, in the places where its sgp4 calls them.
#pragma once

#include <optional>

#include "predict/propagator/sdp4_lunar_solar_periodics.h"
#include "predict/propagator/sdp4_lunar_solar_secular.h"
#include "predict/propagator/sdp4_resonance.h"
#include "predict/propagator/sgp4_epoch_orbit.h"
#include "predict/propagator/sgp4_mean_elements.h"
#include "predict/propagator/sgp4_secular.h"

namespace pasken::predict {

class DeepSpace {
 public:
  DeepSpace(const EpochOrbit& orbit, const SecularRates& zonalRates);

  // Adds the lunar-solar secular changes to the mean elements `m` at `minutesSinceEpoch`,
  // and the resonant mean motion and anomaly for a resonant orbit.
  void applySecular(double minutesSinceEpoch, MeanElements& m);
  // Adds the lunar-solar long-period perturbations; raises PropagationError when they take
  // the eccentricity outside [0, 1].
  void applyPeriodics(double minutesSinceEpoch, MeanElements& m) const;

 private:
  DeepSpace(const EpochOrbit& orbit, const SecularRates& zonalRates, const LunarSolarTerms& terms);

  LunarSolarRates rates_;
  LunarSolarPeriodics periodics_;
  std::optional<Resonance> resonance_;
};

}  // namespace pasken::predict
