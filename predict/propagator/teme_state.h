// What the propagator gives for a moment: the satellite's position and velocity in its own
// inertial frame.
#pragma once

#include <array>

namespace pasken::predict {

// Position in km and velocity in km/s, in the true-equator, mean-equinox frame of the
// propagator (TEME).
struct TemeState {
  std::array<double, 3> position;
  std::array<double, 3> velocity;
};

}  // namespace pasken::predict
