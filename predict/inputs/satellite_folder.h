// Satellite files of the common Linux tracking program (*.sat in its satdata folder): the
// satellite's NAME and its element set in TLE1 and TLE2.
#pragma once

#include <string>
#include <vector>

#include "predict/propagator/orbital_elements.h"

namespace pasken::predict {

// The element sets of every *.sat file in `folder`, in the order of the file names. Raises a
// no-input error when the folder cannot be read and a data error naming the file and key for
// a file without a valid set.
std::vector<OrbitalElements> readSatelliteFolder(const std::string& folder);

// The element set of one satellite file.
OrbitalElements readSatelliteFile(const std::string& path);

}  // namespace pasken::predict
