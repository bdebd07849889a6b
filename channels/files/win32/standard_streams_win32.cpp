#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "channels/files/standard_streams.h"

namespace pasken {

void makeStandardStreamsBinary() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
}

// The C runtime reserves descriptors 0, 1 and 2 at its start whether or not the process has
// standard handles, and the program's files are opened as handles or above them.
void openClosedStandardStreams() {}

}  // namespace pasken
