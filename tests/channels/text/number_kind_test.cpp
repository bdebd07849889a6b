/*
 * Checks the conversion of a double to the value a variable of a given kind holds: rounded if it
 * fits, an overflow error if not. The two tables meet at the limits of each kind.
 */
#include "channels/text/number_kind.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "channels/errors/error_numbers.h"
#include "tests/support/error_number_of.h"
#include "tests/support/number_kinds.h"

namespace pasken {
namespace {

using namespace test;
using namespace test::numberKinds;

TEST(StoreAs, RoundsToTheKindOfTheVariable) {
  // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Rounding comes before the
  // range check, so -32768.5 still fits as -32768. A value too small for a single becomes 0
  // without an error.
  const struct {
    double value;
    NumberKind kind;
    double stored;
  } cases[] = {
      {21.3, single, 21.3f}, {1e-50, single, 0},      {3.4028235e38, single, FLT_MAX},
      {2.5, int16, 2},       {3.5, int16, 4},         {-2.5, int16, -2},
      {2.7, int16, 3},       {-0.4, int16, 0},        {-32768.5, int16, -32768},
      {65535, int32, 65535}, {1e300, double_, 1e300},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(storeAs(c.value, c.kind), c.stored) << c.value << " " << kindName(c.kind);
  }
}

TEST(StoreAs, ValuesThatDoNotFitRaiseOverflow) {
  const double infinity = std::numeric_limits<double>::infinity();
  // 32767.5 rounds to the even 32768, one too many. 3.4028236e38 is nearer to the next step above
  // FLT_MAX, while 3.4028235e38 still rounds down to it.
  const struct {
    double value;
    NumberKind kind;
  } cases[] = {
      {1e39, single},         {-1e39, single},
      {3.4028236e38, single}, {32767.5, int16},
      {65535, int16},         {-32769, int16},
      {2147483648.0, int32},  {infinity, double_},
      {-infinity, single},    {std::numeric_limits<double>::quiet_NaN(), int32},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(errorNumberOf([&] { storeAs(c.value, c.kind); }), error::overflow)
        << c.value << " " << kindName(c.kind);
  }
}

}  // namespace
}  // namespace pasken
