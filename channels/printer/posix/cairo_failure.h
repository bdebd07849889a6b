// A cairo status as the runtime error it means: out of memory as such, anything else as a
// system failure.
#pragma once

#include <cairo.h>

#include "channels/errors/error_numbers.h"
#include "channels/errors/runtime_error.h"

namespace pasken {

// 0 for success, else the error number.
inline int errorOf(cairo_status_t status) {
  switch (status) {
    case CAIRO_STATUS_SUCCESS:
      return 0;
    case CAIRO_STATUS_NO_MEMORY:
      return error::outOfMemory;
    default:
      return error::systemFailure;
  }
}

inline void failOnCairoError(cairo_status_t status) {
  if (const int number = errorOf(status)) fail(number);
}

}  // namespace pasken
