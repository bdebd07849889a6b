// The addresses that element data is fetched from: CelesTrak's groups and single satellites
// by name, or any address the user gives.
#pragma once

#include <string>

namespace pasken::predict {

// The group fetched when the user names none: the amateur radio satellites.
inline constexpr const char* defaultElementGroup = "amateur";

// CelesTrak's address for `item`: a catalogue number (digits) gives that satellite, a name
// (letters, digits, '-' and '_') its group. Raises a usage error for anything else.
std::string celestrakAddressOf(const std::string& item);

// Raises a usage error unless `address` is an http:// or https:// URL with a host.
void checkSourceAddress(const std::string& address);

}  // namespace pasken::predict
