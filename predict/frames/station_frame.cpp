/*
 * Turns a satellite's Earth-fixed state into what an observer at a station sees. The constructor
 * works out the station's position and its unit vectors east, north and up; look() projects the
 * offset to the satellite, and its velocity, on them without changing the frame.
 */
#include "predict/frames/station_frame.h"

#include <cmath>
#include <numbers>

namespace pasken::predict {

namespace {

constexpr double degree = std::numbers::pi / 180;

double dot(const Vector3& a, const Vector3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

}  // namespace

StationFrame::StationFrame(const GeodeticPosition& station) : position_(earthFixedOf(station)) {
  const double sinLatitude = std::sin(station.latitudeDeg * degree);
  const double cosLatitude = std::cos(station.latitudeDeg * degree);
  const double sinLongitude = std::sin(station.longitudeDeg * degree);
  const double cosLongitude = std::cos(station.longitudeDeg * degree);
  east_ = {-sinLongitude, cosLongitude, 0};
  north_ = {-sinLatitude * cosLongitude, -sinLatitude * sinLongitude, cosLatitude};
  up_ = {cosLatitude * cosLongitude, cosLatitude * sinLongitude, sinLatitude};
}

LookAngles StationFrame::look(const EarthFixedState& satellite) const {
  const Vector3 offset = {satellite.position[0] - position_[0],
                          satellite.position[1] - position_[1],
                          satellite.position[2] - position_[2]};
  const Vector3& motion = satellite.velocity;  // the station does not move in this frame
  LookAngles angles;
  angles.rangeKm = std::sqrt(dot(offset, offset));
  angles.rangeRateKmPerS = dot(offset, motion) / angles.rangeKm;
  const double upward = dot(offset, up_);
  const double sinElevation = upward / angles.rangeKm;
  // For a satellite overhead, rounding can carry the ratio just past 1, where asin would give NaN.
  angles.elevationDeg = std::asin(std::fmin(1.0, std::fmax(-1.0, sinElevation))) / degree;
  double azimuth = std::atan2(dot(offset, east_), dot(offset, north_)) / degree;
  // atan2 gives -180 to 180 degrees; due west comes out as -90 and becomes 270.
  angles.azimuthDeg = azimuth < 0 ? azimuth + 360 : azimuth;
  // d(sin el)/dt = (motion . up) / range - sin el * (range rate) / range
  const double sinElevationRate =
      (dot(motion, up_) - sinElevation * angles.rangeRateKmPerS) / angles.rangeKm;
  const double cosElevation = std::sqrt(std::fmax(0.0, 1 - sinElevation * sinElevation));
  // The angle's rate is its sine's rate divided by its cosine. The cosine vanishes at the zenith,
  // where 0 is returned instead of a division by zero.
  angles.elevationRateDegPerS =
      cosElevation > 1e-12 ? sinElevationRate / cosElevation / degree : 0.0;
  return angles;
}

}  // namespace pasken::predict
