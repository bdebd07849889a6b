// Writing a whole text to a file descriptor, however the system divides the writes: a write
// may take only part of the bytes (a pipe, a terminal, a signal arriving), and a write that a
// signal interrupts before it took anything is made again.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string_view>

namespace pasken {

// Writes all of `bytes` to `descriptor`: at the byte `position` of the file when one is given
// (pwrite), else where the descriptor stands. True when every byte was written; false when
// the system refused the rest, with errno saying why (part of the bytes may have been
// written).
bool writeAll(int descriptor, std::string_view bytes, std::optional<off_t> position = {});

}  // namespace pasken
