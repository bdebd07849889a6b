/*
 * Gives each number kind a fixed name, with "?" for a value that matches none of the four cases.
 */
#include "tests/support/number_kinds.h"

namespace pasken::test {

const char* kindName(NumberKind kind) {
  switch (kind) {
    case NumberKind::int16:
      return "int16";
    case NumberKind::int32:
      return "int32";
    case NumberKind::single:
      return "single";
    case NumberKind::double_:
      return "double";
  }
  return "?";
}

}  // namespace pasken::test
