#include "predict/frames/earth_frame.h"

#include <cmath>
#include <numbers>

namespace pasken::predict {

namespace {

constexpr double degree = std::numbers::pi / 180;
constexpr double eccentricitySquared = earthFlattening * (2 - earthFlattening);

}  // namespace

Vector3 earthFixedOf(const GeodeticPosition& point) {
  const double latitude = point.latitudeDeg * degree;
  const double longitude = point.longitudeDeg * degree;
  const double sinLatitude = std::sin(latitude);
  const double primeVerticalRadius =
      earthEquatorialRadiusKm / std::sqrt(1 - eccentricitySquared * sinLatitude * sinLatitude);
  const double equatorialDistance = (primeVerticalRadius + point.heightKm) * std::cos(latitude);
  return {equatorialDistance * std::cos(longitude), equatorialDistance * std::sin(longitude),
          (primeVerticalRadius * (1 - eccentricitySquared) + point.heightKm) * sinLatitude};
}

// Iterates the geodetic latitude from the geocentric one; a few rounds are exact to well
// under a metre for any point outside the Earth's core.
double heightAboveEllipsoidKm(const Vector3& earthFixed) {
  const double equatorialDistance = std::hypot(earthFixed[0], earthFixed[1]);
  const auto primeVerticalRadius = [](double sinLatitude) {
    return earthEquatorialRadiusKm / std::sqrt(1 - eccentricitySquared * sinLatitude * sinLatitude);
  };
  double latitude = std::atan2(earthFixed[2], equatorialDistance);
  for (int round = 0; round < 6; ++round) {
    const double sinLatitude = std::sin(latitude);
    latitude = std::atan2(
        earthFixed[2] + primeVerticalRadius(sinLatitude) * eccentricitySquared * sinLatitude,
        equatorialDistance);
  }
  const double sinLatitude = std::sin(latitude);
  const double cosLatitude = std::cos(latitude);
  // Near the poles the equatorial distance says nothing; the distance along the axis does.
  if (std::abs(cosLatitude) < 0.1) {
    return earthFixed[2] / sinLatitude -
           primeVerticalRadius(sinLatitude) * (1 - eccentricitySquared);
  }
  return equatorialDistance / cosLatitude - primeVerticalRadius(sinLatitude);
}

EarthFixedState earthFixedOf(const TemeState& state, double siderealAngle) {
  const double c = std::cos(siderealAngle);
  const double s = std::sin(siderealAngle);
  const auto& r = state.position;
  const auto& v = state.velocity;
  EarthFixedState fixed;
  fixed.position = {c * r[0] + s * r[1], -s * r[0] + c * r[1], r[2]};
  // The frame turns with the Earth: take away the rotation's share of the velocity.
  fixed.velocity = {c * v[0] + s * v[1] + earthRotationRate * fixed.position[1],
                    -s * v[0] + c * v[1] - earthRotationRate * fixed.position[0], v[2]};
  return fixed;
}

}  // namespace pasken::predict
