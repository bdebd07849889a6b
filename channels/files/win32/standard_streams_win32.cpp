#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "channels/files/standard_streams.h"

namespace pasken {

void makeStandardStreamsBinary() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
}

}  // namespace pasken
