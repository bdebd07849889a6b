// The station's horizon: where a satellite stands as seen from the station, in azimuth,
// elevation, range and range rate, with the elevation's rate of change for the pass search.
#pragma once

#include "predict/frames/earth_frame.h"

namespace pasken::predict {

struct LookAngles {
  double azimuthDeg = 0;            // from north through east, 0 to 360
  double elevationDeg = 0;          // above the plane normal to the ellipsoid at the station
  double elevationRateDegPerS = 0;  // how fast the elevation changes
  double rangeKm = 0;
  double rangeRateKmPerS = 0;  // positive when the satellite moves away
};

class StationFrame {
 public:
  explicit StationFrame(const GeodeticPosition& station);

  LookAngles look(const EarthFixedState& satellite) const;

 private:
  Vector3 position_;
  Vector3 east_;
  Vector3 north_;
  Vector3 up_;
};

}  // namespace pasken::predict
