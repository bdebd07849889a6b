// Orbit Mean-Elements Messages in KVN, the CCSDS "KEY = value" form: COMMENT lines, units in
// brackets after a value, a message beginning at each CCSDS_OMM_VERS.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "predict/propagator/orbital_elements.h"

namespace pasken::predict {

// Every record of `text`, in order. Raises a data error naming `fileName` and the record (its
// line, or its number from 1) for a malformed one, and naming the file for a text that is not
// valid in its encoding or has no record.
std::vector<OrbitalElements> readOmmKvn(std::string_view text, const std::string& fileName);

}  // namespace pasken::predict
