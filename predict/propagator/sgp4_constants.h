// The Earth model that two-line element sets are fitted with (WGS-72), and the units the
// propagator computes in: distances in Earth radii, times in minutes, angles in radians.
// The element sets are made with these values, so a better Earth model would give worse
// positions.
#pragma once

#include <cmath>
#include <numbers>

namespace pasken::predict::wgs72 {

inline constexpr double earthRadiusKm = 6378.135;
inline constexpr double gravitationalParameter = 398600.8;  // km^3/s^2
// The square root of the gravitational parameter in Earth radii^1.5 per minute: Kepler's third
// law in the propagator's units is n^2 a^3 = ke^2.
inline const double ke =
    60.0 / std::sqrt(earthRadiusKm * earthRadiusKm * earthRadiusKm / gravitationalParameter);
// The zonal harmonics of the geopotential.
inline constexpr double j2 = 0.001082616;
inline constexpr double j3 = -0.00000253881;
inline constexpr double j4 = -0.00000165597;

}  // namespace pasken::predict::wgs72

namespace pasken::predict {

inline constexpr double twoPi = 2 * std::numbers::pi;
inline constexpr double minutesPerDay = 1440;

}  // namespace pasken::predict
