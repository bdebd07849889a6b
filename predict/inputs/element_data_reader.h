// Element data in any of the forms that pasken-report reads, told apart by the content, not
// by the file's name: two-line element sets, or Orbit Mean-Elements Messages in CSV, JSON, XML
// or KVN.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "predict/propagator/orbital_elements.h"

namespace pasken::predict {

enum class ElementDataForm { twoLineSets, ommCsv, ommJson, ommXml, ommKvn };

// The form of `text`: JSON when it begins with '[' or '{', XML with '<', KVN when its first
// line other than a comment is CCSDS_OMM_VERS, CSV when its first line is a header row with an
// EPOCH or NORAD_CAT_ID column, two-line element sets otherwise (whose errors then say what is
// wrong).
ElementDataForm elementDataFormOf(std::string_view text);

// Every element set of `text`, read in its form; `fileName` names it in error messages.
std::vector<OrbitalElements> readElementData(std::string_view text, const std::string& fileName);

}  // namespace pasken::predict
