// One record of an Orbit Mean-Elements Message (OMM), whatever its encoding (CSV, JSON, XML or
// KVN): its values by keyword, turned into the mean elements that SGP4 takes. The elements are
// the same numbers a two-line element set holds, in the same units, so a satellite propagates
// alike from either.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "predict/propagator/orbital_elements.h"

namespace pasken::predict {

struct OmmRecord {
  // Where the record is, for messages: "FILE:LINE" or "FILE: record N".
  std::string where;
  // The keywords (OBJECT_NAME, EPOCH, MEAN_MOTION, ...) with their values as text, blanks
  // around them dropped, in the record's order.
  std::vector<std::pair<std::string, std::string>> fields;
};

// The elements of `record`. Raises a data error naming the record for a missing keyword, a
// value that is not a number or is out of its range, an epoch that is not an ISO 8601 time,
// and elements made for another theory, frame or time scale than SGP4's.
OrbitalElements elementsOfOmm(const OmmRecord& record);

// Whether `keyword` is one that the elements are made of (the encodings read these and may
// skip others).
bool isOmmKeyword(std::string_view keyword);

}  // namespace pasken::predict
