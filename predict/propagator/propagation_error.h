// The propagator's one failure: elements that are no orbit, or a satellite that has decayed.
#pragma once

#include <stdexcept>

namespace pasken::predict {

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

}  // namespace pasken::predict
