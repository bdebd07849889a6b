// What a source's answer must be before it is kept or used: element data that the element
// readers take, holding at least one element set. An HTML page, a redirect notice or an empty
// body is not.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "predict/propagator/orbital_elements.h"

namespace pasken::predict {

// The element sets of `bytes`; raises a data error saying why when `bytes` is not element
// data. `name` names the data in the messages.
std::vector<OrbitalElements> readFetchedElementData(std::string_view bytes,
                                                    const std::string& name);

}  // namespace pasken::predict
