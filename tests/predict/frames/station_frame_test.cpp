// The Earth-fixed frame and the station's horizon, against geometry whose answer is known.
#include "predict/frames/station_frame.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pasken::predict {
namespace {

TEST(EarthFrame, TheEllipsoidsAxesAndHeightsComeBack) {
  const Vector3 equator = earthFixedOf(GeodeticPosition{0, 0, 0});
  EXPECT_NEAR(equator[0], 6378.137, 1e-9);
  const Vector3 pole = earthFixedOf(GeodeticPosition{90, 0, 0});
  EXPECT_NEAR(pole[2], 6356.752314245, 1e-6);  // the polar radius
  for (double latitude : {-89.9, -60.0, 0.0, 35.68, 89.99}) {
    for (double height : {0.04, 400.0, 35786.0}) {
      const Vector3 point = earthFixedOf(GeodeticPosition{latitude, 139.77, height});
      EXPECT_NEAR(heightAboveEllipsoidKm(point), height, 1e-6) << latitude << " " << height;
    }
  }
}

TEST(EarthFrame, TurnsTemeByTheSiderealAngleAndTakesAwayTheRotation) {
  // A point on the x axis of TEME, at rest there: 90 degrees of sidereal angle put it on the
  // Earth-fixed -y axis, moving with the Earth's rotation reversed.
  const TemeState state{{7000, 0, 0}, {0, 0, 0}};
  const EarthFixedState fixed = earthFixedOf(state, std::acos(0.0));
  EXPECT_NEAR(fixed.position[0], 0, 1e-9);
  EXPECT_NEAR(fixed.position[1], -7000, 1e-9);
  EXPECT_NEAR(fixed.velocity[0], -7000 * earthRotationRate, 1e-12);
  EXPECT_NEAR(fixed.velocity[1], 0, 1e-12);
}

// A satellite placed at a given azimuth, elevation and range from the station, with a motion.
EarthFixedState placed(const GeodeticPosition& station, double azimuthDeg, double elevationDeg,
                       double rangeKm, const Vector3& motionEnu) {
  const double d = std::acos(-1.0) / 180;
  const double lat = station.latitudeDeg * d, lon = station.longitudeDeg * d;
  const Vector3 east{-std::sin(lon), std::cos(lon), 0};
  const Vector3 north{-std::sin(lat) * std::cos(lon), -std::sin(lat) * std::sin(lon),
                      std::cos(lat)};
  const Vector3 up{std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
  const double e = rangeKm * std::cos(elevationDeg * d) * std::sin(azimuthDeg * d);
  const double n = rangeKm * std::cos(elevationDeg * d) * std::cos(azimuthDeg * d);
  const double u = rangeKm * std::sin(elevationDeg * d);
  const Vector3 origin = earthFixedOf(station);
  EarthFixedState state;
  for (int i = 0; i < 3; ++i) {
    state.position[i] = origin[i] + e * east[i] + n * north[i] + u * up[i];
    state.velocity[i] = motionEnu[0] * east[i] + motionEnu[1] * north[i] + motionEnu[2] * up[i];
  }
  return state;
}

TEST(StationFrame, LookAnglesOfPlacedSatellites) {
  const GeodeticPosition tokyo{35.68, 139.77, 0.04};
  const StationFrame frame(tokyo);
  for (double azimuth : {0.5, 45.0, 135.0, 225.0, 359.5}) {
    for (double elevation : {-10.0, 0.0, 30.0, 89.0}) {
      const LookAngles look = frame.look(placed(tokyo, azimuth, elevation, 1500, {0, 0, 0}));
      EXPECT_NEAR(look.azimuthDeg, azimuth, 1e-9);
      EXPECT_NEAR(look.elevationDeg, elevation, 1e-9);
      EXPECT_NEAR(look.rangeKm, 1500, 1e-9);
    }
  }
  // Moving straight away: range rate is the speed, elevation unchanged.
  const double d = std::acos(-1.0) / 180;
  const Vector3 away{std::cos(30 * d) * std::sin(45 * d) * 2,
                     std::cos(30 * d) * std::cos(45 * d) * 2, std::sin(30 * d) * 2};
  LookAngles look = frame.look(placed(tokyo, 45, 30, 1500, away));
  EXPECT_NEAR(look.rangeRateKmPerS, 2, 1e-9);
  EXPECT_NEAR(look.elevationRateDegPerS, 0, 1e-9);
  // Moving straight up at 1 km/s from the horizon 1000 km away: 1/1000 rad/s of elevation.
  look = frame.look(placed(tokyo, 90, 0, 1000, {0, 0, 1}));
  EXPECT_NEAR(look.elevationRateDegPerS, 0.001 / d, 1e-9);
  EXPECT_NEAR(look.rangeRateKmPerS, 0, 1e-9);
}

}  // namespace
}  // namespace pasken::predict
