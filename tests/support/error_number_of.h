// The runtime error number that an action raises, 0 when it raises none.
#pragma once

#include "channels/errors/runtime_error.h"

namespace pasken::test {

template <typename Action>
int errorNumberOf(Action action) {
  try {
    action();
  } catch (const RuntimeError& error) {
    return error.number();
  }
  return 0;
}

}  // namespace pasken::test
