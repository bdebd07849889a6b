// Orbit Mean-Elements Messages in JSON: an array of objects (or one object), numbers as numbers or
// as texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "predict/propagator/orbital_elements.h"

namespace pasken::predict {

// Every record of `text`, in order. Raises a data error naming `fileName` and the record (its
// line, or its number from 1) for a malformed one, and naming the file for a text that is not
// valid in its encoding or has no record.
std::vector<OrbitalElements> readOmmJson(std::string_view text, const std::string& fileName);

}  // namespace pasken::predict
