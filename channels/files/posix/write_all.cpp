#include "channels/files/posix/write_all.h"

#include <unistd.h>

#include <cerrno>

namespace pasken {

bool writeAll(int descriptor, std::string_view bytes, std::optional<off_t> position) {
  while (!bytes.empty()) {
    const ssize_t written = position ? ::pwrite(descriptor, bytes.data(), bytes.size(), *position)
                                     : ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    // A write that takes nothing has come to the end of its medium.
    if (written == 0) {
      errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
    if (position) *position += written;
  }
  return true;
}

}  // namespace pasken
