// Orbit Mean-Elements Messages in CSV with a header row naming the columns, in any order; the other
// columns are left alone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "predict/propagator/orbital_elements.h"

namespace pasken::predict {

// Every record of `text`, in order. Raises a data error naming `fileName` and the record (its
// line, or its number from 1) for a malformed one, and naming the file for a text that is not
// valid in its encoding or has no record.
std::vector<OrbitalElements> readOmmCsv(std::string_view text, const std::string& fileName);

}  // namespace pasken::predict
