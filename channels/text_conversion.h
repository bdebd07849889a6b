// Conversions between numbers and text, and the byte-string operations. Texts are byte strings
// of Shift_JIS; nothing here decodes them: positions, lengths and cuts count bytes, from 1.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace pasken {

enum class NumberKind { int16, int32, single, double_ };

// A number as the program holds it: its value and the kind it is stored in.
struct Number {
  double value = 0;
  NumberKind kind = NumberKind::single;
};

// The printed form of an integer or single value, without the trailing blank of a printed
// item: a blank or "-" in the sign position, then the digits (' 5', '-.5', ' 1.23457E+06').
// A single shows at most 6 significant digits, a double 16 (with a "D" exponent). Raises 6 for
// a value that is not finite or does not fit its kind.
std::string formatNumber(double value, NumberKind kind);

// The value of a text: leading blanks skipped, the number ends at the first blank or at a byte
// that cannot continue it; malformed text gives 0 (int16). Raises 6 for a number too large.
Number parseNumber(std::string_view text);

// The typed reading used by keyboard input: the text (leading blanks skipped) must begin with a
// number; the result is rounded to `kind` (integer kinds: ties to even). Nothing when it holds
// none or the value overflows the kind. A "&H"/"&O" number comes back unrounded and unchecked:
// the caller stores it with storeAs. Raises 6 only for a hexadecimal or octal value beyond any
// double.
std::optional<double> parseNumberAs(std::string_view text, NumberKind kind);

// Rounds a value to the kind of the variable it is stored in (integer kinds: ties to even,
// single: nearest single); 6 when it does not fit or is not finite.
double storeAs(double value, NumberKind kind);

// Counts and positions are the program's whole numbers; a negative count or length, or a start
// below 1, raises 5. A count or length running past the text is cut.
std::string leftPart(std::string_view text, std::int32_t count);
std::string rightPart(std::string_view text, std::int32_t count);
std::string middlePart(std::string_view text, std::int32_t start, std::int32_t length);
std::string blanks(std::int32_t count);
std::string codesToText(std::initializer_list<int> codes);  // each 0 to 255, else 5
std::int32_t byteLength(std::string_view text);
int compareText(std::string_view a, std::string_view b);       // -1, 0, 1: unsigned bytes
std::string joinText(std::string_view a, std::string_view b);  // 15 beyond 2,147,483,647 bytes

}  // namespace pasken
