/*
 * Rounds a value to what its kind can hold or raises overflow, with integer limits taken from the
 * same ranges the number parser checks against.
 */
#include "channels/text/number_kind.h"

#include <cmath>
#include <limits>

#include "channels/errors/error_numbers.h"
#include "channels/errors/runtime_error.h"

namespace pasken {

IntegerRange integerRange(NumberKind kind) {
  if (kind == NumberKind::int16) return {-32768, 32767};
  return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
}

double storeAs(double value, NumberKind kind) {
  if (!std::isfinite(value)) fail(error::overflow);
  switch (kind) {
    case NumberKind::int16:
    case NumberKind::int32: {
      double whole = std::trunc(value);
      const double fraction = std::fabs(value - whole);
      const bool odd = std::fmod(whole, 2) != 0;
      // Ties go to the even neighbour: 2.5 stays 2, 3.5 becomes 4, -3.5 becomes -4.
      if (fraction > 0.5 || (fraction == 0.5 && odd)) whole += value < 0 ? -1 : 1;
      const IntegerRange range = integerRange(kind);
      // Checked after rounding, so for int16 32767.4 fits, while 32767.5 has become 32768 and
      // overflows.
      if (!(whole >= static_cast<double>(range.lowest) &&
            whole <= static_cast<double>(range.highest))) {
        fail(error::overflow);
      }
      // Truncating -0.4 leaves -0.0; this returns plain zero instead.
      return whole == 0 ? 0.0 : whole;
    }
    case NumberKind::single: {
      const float single = static_cast<float>(value);
      if (std::isinf(single)) fail(error::overflow);
      return single;
    }
    case NumberKind::double_:
      return value;
  }
  fail(error::illegalFunctionCall);
}

}  // namespace pasken
