// The kinds of number the program holds, and the rounding of a value to the kind of the
// variable it is stored in.
#pragma once

#include <cstdint>

namespace pasken {

enum class NumberKind { int16, int32, single, double_ };

// A number as the program holds it: its value and the kind it is stored in.
struct Number {
  double value = 0;
  NumberKind kind = NumberKind::single;
};

// Rounds a value to the kind of the variable it is stored in (integer kinds: ties to even,
// single: nearest single); 6 when it does not fit or is not finite.
double storeAs(double value, NumberKind kind);

// The values of an integer kind: int16 or int32 (any other kind is taken as int32).
struct IntegerRange {
  std::int64_t lowest;
  std::int64_t highest;
  bool holds(std::int64_t value) const { return value >= lowest && value <= highest; }
};
IntegerRange integerRange(NumberKind kind);

}  // namespace pasken
