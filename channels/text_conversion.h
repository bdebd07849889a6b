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
std::string formatNumber(double value, NumberKind kind);

// The value of a text: leading blanks skipped, the number ends at the first blank or at a byte
// that cannot continue it; malformed text gives 0 (int16). Raises 6 for a number too large.
Number parseNumber(std::string_view text);

// The typed reading used by keyboard input: the text must hold a number; the result is
// rounded to `kind`. Nothing when it holds none or the value overflows the kind.
std::optional<double> parseNumberAs(std::string_view text, NumberKind kind);

// Halves away from zero; 6 outside the int32 range.
std::int32_t roundToInt32(double value);

// Rounds a value to the kind of the variable it is stored in; 6 when it does not fit.
double storeAs(double value, NumberKind kind);

// Counts and positions are the program's whole numbers (see roundToInt32); a negative count or
// a start below 1 raises 5.
std::string leftPart(std::string_view text, std::int32_t count);
std::string rightPart(std::string_view text, std::int32_t count);
std::string middlePart(std::string_view text, std::int32_t start, std::int32_t length);
std::string middlePart(std::string_view text, std::int32_t start);  // to the end
std::string blanks(std::int32_t count);
std::string codesToText(std::initializer_list<int> codes);
std::int32_t byteLength(std::string_view text);
int compareText(std::string_view a, std::string_view b);  // <0, 0, >0
std::string joinText(std::string_view a, std::string_view b);

}  // namespace pasken
