#include <errno.h>
#include <fcntl.h>

#include <cstdlib>

#include "channels/files/standard_streams.h"

namespace pasken {

void makeStandardStreamsBinary() {}

void openClosedStandardStreams() {
  // In ascending order, so that open's lowest free number is the one that was found closed.
  for (int descriptor = 0; descriptor <= 2; ++descriptor) {
    if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
    if (::open("/dev/null", O_RDWR) != descriptor) std::abort();
  }
}

}  // namespace pasken
