// Two-line element sets as satellite-tracking sites publish them: two lines of 69 fixed
// columns, each with its checksum, optionally after a name line. Every field is checked; a
// bad set raises a data error that names its file and line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "predict/propagator/orbital_elements.h"

namespace pasken::predict {

// Every element set in `text` (LF or CR LF line ends; empty lines between sets are allowed),
// in order. `fileName` names the text in error messages, which read "FILE:LINE: ...".
std::vector<OrbitalElements> readElementSets(std::string_view text, const std::string& fileName);

// One set from its two lines. `where1` and `where2` say where each line came from, for the
// error messages; an empty `name` stands for the catalogue number.
OrbitalElements parseElementSet(std::string_view name, std::string_view line1,
                                std::string_view line2, const std::string& where1,
                                const std::string& where2);

}  // namespace pasken::predict
