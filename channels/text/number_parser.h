// The value of a number written as text: as the program reads it from a text, and as keyboard
// input reads a typed answer.
#pragma once

#include <optional>
#include <string_view>

#include "channels/text/number_kind.h"

namespace pasken {

// The value of a text: leading blanks skipped, the number ends at the first blank or at a byte
// that cannot continue it; malformed text gives 0 (int16). Raises 6 for a number too large.
Number parseNumber(std::string_view text);

// The typed reading used by keyboard input: the text (leading blanks skipped) must begin with a
// number; the result is rounded to `kind` (integer kinds: ties to even). Nothing when it holds
// none or the value overflows the kind. A "&H"/"&O" number comes back unrounded and unchecked:
// the caller stores it with storeAs. Raises 6 only for a hexadecimal or octal value beyond any
// double.
std::optional<double> parseNumberAs(std::string_view text, NumberKind kind);

}  // namespace pasken
