// From mean elements to the satellite's position and velocity: the long-period perturbations
// of the J3 harmonic, Kepler's equation, and the short-period perturbations of J2.
// The last part of the SGP4 report's sgp4: long-period periodics, the solution of Kepler's
// equation, short-period periodics and the orientation vectors.
#pragma once

#include "predict/propagator/sgp4_mean_elements.h"
#include "predict/propagator/teme_state.h"

namespace pasken::predict {

// The state of the osculating orbit at the mean elements `m`; raises PropagationError when the
// semi-latus rectum is negative or the position is inside the Earth.
TemeState osculatingState(const MeanElements& m);

}  // namespace pasken::predict
