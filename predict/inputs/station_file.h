// Station files of the common Linux tracking program (*.qth): LOCATION, LAT (north
// positive), LON (east positive) in degrees and ALT in metres.
#pragma once

#include <string>

#include "predict/frames/station.h"

namespace pasken::predict {

// The station of the file at `path`, named by its LOCATION, or by the file's name without
// ".qth" when LOCATION is empty. Raises a data error naming the file and line for a missing or
// bad value and for a station outside the valid ranges.
Station readStationFile(const std::string& path);

}  // namespace pasken::predict
