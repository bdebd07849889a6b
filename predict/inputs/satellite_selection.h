// Which satellites the report covers: each satellite once, by the newest of its element sets,
// and those that --sats names, in its order.
#pragma once

#include <string>
#include <vector>

#include "predict/propagator/orbital_elements.h"

namespace pasken::predict {

// One set per catalogue number, in the order in which the numbers first appear: the set with
// the latest epoch (the first of them when epochs are equal).
std::vector<OrbitalElements> distinctSatellites(const std::vector<OrbitalElements>& sets);

// The satellites `wanted` names, in its order: an item of digits is a catalogue number, any
// other is a name (the whole name, letter case aside; every satellite of that name). Raises a
// data error for an item that matches none. Empty `wanted`: all of `sets`.
std::vector<OrbitalElements> selectSatellites(const std::vector<OrbitalElements>& sets,
                                              const std::vector<std::string>& wanted);

}  // namespace pasken::predict
