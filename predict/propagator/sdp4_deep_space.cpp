/*
 * Corrects mean elements in place for deep-space effects: linear lunar-solar drifts and any
 * resonance in one step, long-period perturbations in the other. Both take the time from the
 * epoch, not from the previous call.
 */
#include "predict/propagator/sdp4_deep_space.h"

#include <numbers>

#include "predict/propagator/propagation_error.h"

namespace pasken::predict {

DeepSpace::DeepSpace(const EpochOrbit& orbit, const SecularRates& zonalRates)
    : DeepSpace(orbit, zonalRates, lunarSolarTermsOf(orbit)) {}

// The delegated constructor lets the rates and the periodics share one set of terms. The resonance
// reads rates_, which must therefore stay declared before it.
DeepSpace::DeepSpace(const EpochOrbit& orbit, const SecularRates& zonalRates,
                     const LunarSolarTerms& terms)
    : rates_(lunarSolarRatesOf(terms, orbit)),
      periodics_(terms, orbit),
      resonance_(Resonance::of(orbit, zonalRates, rates_)) {}

void DeepSpace::applySecular(double t, MeanElements& m) {
  m.eccentricity += rates_.eccentricity * t;
  m.inclination += rates_.inclination * t;
  m.argumentOfPerigee += rates_.argumentOfPerigee * t;
  m.rightAscension += rates_.rightAscension * t;
  m.meanAnomaly += rates_.meanAnomaly * t;
  if (resonance_) resonance_->apply(t, m);
}

void DeepSpace::applyPeriodics(double t, MeanElements& m) const {
  periodics_.apply(t, m);
  // The perturbations can take a near-equatorial orbit through the equator's plane: the same
  // orbit, flown with the node on the other side.
  if (m.inclination < 0.0) {
    // An inclination of -0.01 becomes 0.01; the half turns cancel, so node plus perigee is
    // unchanged.
    m.inclination = -m.inclination;
    m.rightAscension += std::numbers::pi;
    m.argumentOfPerigee -= std::numbers::pi;
  }
  if (m.eccentricity < 0.0 || m.eccentricity > 1.0) {
    throw PropagationError(PropagationError::Condition::perturbedEccentricity,
                           "the perturbed eccentricity has left [0, 1]");
  }
}

}  // namespace pasken::predict
