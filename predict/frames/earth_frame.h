// The Earth-fixed frame: a station on the WGS-84 ellipsoid, and a satellite's state turned
// from the propagator's frame (TEME) into it by Greenwich mean sidereal time, without polar
// motion.
#pragma once

#include <array>

#include "predict/propagator/teme_state.h"

namespace pasken::predict {

using Vector3 = std::array<double, 3>;

// WGS-84.
inline constexpr double earthEquatorialRadiusKm = 6378.137;
inline constexpr double earthFlattening = 1 / 298.257223563;
// The Earth's rotation rate, radians per second.
inline constexpr double earthRotationRate = 7.292115146706979e-5;

struct GeodeticPosition {
  double latitudeDeg = 0;   // north positive
  double longitudeDeg = 0;  // east positive
  double heightKm = 0;      // above the ellipsoid
};

// Earth-fixed position in km of a point given by latitude, longitude and height.
Vector3 earthFixedOf(const GeodeticPosition& point);
// The height above the ellipsoid in km of an Earth-fixed position.
double heightAboveEllipsoidKm(const Vector3& earthFixed);

struct EarthFixedState {
  Vector3 position;  // km
  Vector3 velocity;  // km/s, relative to the rotating Earth
};

// `state` in the Earth-fixed frame, with the Greenwich mean sidereal angle `siderealAngle`.
EarthFixedState earthFixedOf(const TemeState& state, double siderealAngle);

}  // namespace pasken::predict
