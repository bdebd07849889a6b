// The SGP4 propagator for near-Earth orbits and SDP4 for deep-space ones (a period of 225
// minutes or more), with the WGS-72 constants that two-line element sets are made for.
// Each stage is one file, whose header names the routine of the SGP4 report it follows, in
// the names of "Revisiting Spacetrack Report #3" (Vallado, Crawford, Hujsak and Kelso, AIAA
// 2006-6753), so that the code can be read beside the paper. This class is the report's
// sgp4init and sgp4, which call the stages in the order `at` does.
#pragma once

#include <optional>

#include "predict/propagator/orbital_elements.h"
#include "predict/propagator/propagation_error.h"
#include "predict/propagator/sdp4_deep_space.h"
#include "predict/propagator/sgp4_epoch_orbit.h"
#include "predict/propagator/sgp4_secular.h"
#include "predict/propagator/teme_state.h"

namespace pasken::predict {

class Sgp4 {
 public:
  // Initialises the propagator for `elements`; raises PropagationError for elements that are
  // not a valid orbit.
  explicit Sgp4(const OrbitalElements& elements);
  // The state `minutesSinceEpoch` after the elements' epoch (before it when negative); raises
  // PropagationError when the propagator cannot give one.
  TemeState at(double minutesSinceEpoch);
  bool isDeepSpace() const { return deepSpace_.has_value(); }

 private:
  EpochOrbit orbit_;
  SecularPerturbations secular_;
  std::optional<DeepSpace> deepSpace_;
};

}  // namespace pasken::predict
