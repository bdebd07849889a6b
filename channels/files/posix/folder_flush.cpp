/*
 * Cuts the folder out of a path, opens it for one fsync, and returns the errno value instead of
 * raising.
 */
#include "channels/files/posix/folder_flush.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace pasken {

std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  // For "/a" the slash is at 0, and cutting there would leave an empty name.
  return slash == 0 ? "/" : path.substr(0, slash);
}

int folderFlushError(const std::string& path) {
  const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return 0;
  int error = 0;
  while (::fsync(folder) != 0) {
    if (errno == EINTR) continue;
    if (errno != EINVAL) error = errno;
    break;
  }
  ::close(folder);
  return error;
}

}  // namespace pasken
