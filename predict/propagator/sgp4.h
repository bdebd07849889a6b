// The SGP4 propagator for near-Earth orbits and SDP4 for deep-space ones (a period of 225
// minutes or more), with the WGS-72 constants that two-line element sets are made for.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>

#include "predict/propagator/orbital_elements.h"
#include "predict/propagator/sdp4_deep_space.h"
#include "predict/propagator/sgp4_epoch_orbit.h"
#include "predict/propagator/sgp4_secular.h"

namespace pasken::predict {

// Position in km and velocity in km/s, in the true-equator, mean-equinox frame of the
// propagator (TEME).
struct TemeState {
  std::array<double, 3> position;
  std::array<double, 3> velocity;
};

// The propagator's error conditions: the elements are not a valid orbit, or the satellite has
// decayed at the time asked for.
class PropagationError : public std::runtime_error {
 public:
  enum class Condition {
    meanEccentricity = 1,       // mean eccentricity outside [0, 1) (or the mean elements bad)
    meanMotion = 2,             // mean motion below 0
    perturbedEccentricity = 3,  // perturbed eccentricity outside [0, 1]
    semiLatusRectum = 4,        // semi-latus rectum below 0
    decayed = 6,                // the orbit has decayed (radius under one Earth radius)
  };
  PropagationError(Condition condition, const char* what)
      : std::runtime_error(what), condition_(condition) {}
  Condition condition() const { return condition_; }

 private:
  Condition condition_;
};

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
