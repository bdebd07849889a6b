// The printed form of a number.
#pragma once

#include <string>

#include "channels/text/number_kind.h"

namespace pasken {

// The printed form of an integer or single value, without the trailing blank of a printed
// item: a blank or "-" in the sign position, then the digits (' 5', '-.5', ' 1.23457E+06').
// A single shows at most 6 significant digits, a double 16 (with a "D" exponent). Raises 6 for
// a value that is not finite or does not fit its kind.
std::string formatNumber(double value, NumberKind kind);

}  // namespace pasken
