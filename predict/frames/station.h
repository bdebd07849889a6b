// The observer's station: its name (Shift_JIS, as the report shows it) and its place on the
// WGS-84 ellipsoid.
#pragma once

#include <string>

#include "predict/errors/report_error.h"
#include "predict/frames/earth_frame.h"

namespace pasken::predict {

struct Station {
  std::string name;
  GeodeticPosition position;
};

// Latitude -90 to 90, longitude -180 to 360 (either way of counting east), altitude -500 to
// 9,000 m. Raises `status` naming `source` for a station outside them.
void checkStationRanges(const Station& station, ExitStatus status, const std::string& source);

}  // namespace pasken::predict
