// The executable as the kernel started it; the name it was called by only when /proc is not
// there to say.
#include <errno.h>
#include <unistd.h>

#include <climits>

#include "channels/process/program_name.h"

namespace pasken {

std::string programName() {
  char path[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0) return withoutFolderAndExtension(program_invocation_short_name);
  return withoutFolderAndExtension(std::string(path, static_cast<std::size_t>(length)));
}

}  // namespace pasken
