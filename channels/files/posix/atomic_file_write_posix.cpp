// The new file is flushed with fsync before the rename, and the folder after it: the rename is
// a change of the folder, which the system may otherwise keep in memory for a while.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "channels/files/atomic_file_write.h"
#include "channels/files/new_file_beside.h"
#include "channels/files/posix/folder_flush.h"
#include "channels/files/posix/write_all.h"

namespace pasken {

namespace {

[[noreturn]] void raiseFailure(const RaiseAtomicWriteFailure& raise, AtomicWriteStep step,
                               const std::string& path, const std::string& newFile, int error) {
  raise({step, path, newFile, std::strerror(error)});
  std::abort();  // a caller's raise that returned: no way on
}

}  // namespace

void writeFileAtomically(const std::string& path, std::string_view bytes,
                         const RaiseAtomicWriteFailure& raise) {
  std::string newFile;
  const int descriptor = createNewFileBeside(path, getpid(), newFile, [](const std::string& name) {
    return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  });
  if (descriptor < 0) raiseFailure(raise, AtomicWriteStep::create, path, "", errno);
  const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
  int error = written ? 0 : errno;
  // The descriptor is gone even when close reports an error; the error still tells that
  // written data may be lost.
  if (::close(descriptor) != 0 && !error) error = errno;
  if (error) {
    std::remove(newFile.c_str());
    raiseFailure(raise, AtomicWriteStep::write, path, newFile, error);
  }
  if (::rename(newFile.c_str(), path.c_str()) != 0) {
    error = errno;
    std::remove(newFile.c_str());
    raiseFailure(raise, AtomicWriteStep::replace, path, newFile, error);
  }
  if (const int folderError = folderFlushError(path)) {
    raiseFailure(raise, AtomicWriteStep::replace, path, newFile, folderError);
  }
}

}  // namespace pasken
