// From mean elements to the satellite's position and velocity: the long-period perturbations
// of the J3 harmonic, Kepler's equation, and the short-period perturbations of J2.
#pragma once

#include "predict/propagator/sgp4.h"
#include "predict/propagator/sgp4_mean_elements.h"

namespace pasken::predict {

// The state of the osculating orbit at the mean elements `m`; raises PropagationError when the
// semi-latus rectum is negative or the position is inside the Earth.
TemeState osculatingState(const MeanElements& m);

}  // namespace pasken::predict
