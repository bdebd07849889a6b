#include "channels/files/standard_streams.h"

namespace pasken {

void makeStandardStreamsBinary() {}

}  // namespace pasken
