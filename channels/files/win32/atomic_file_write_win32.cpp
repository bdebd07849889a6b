// The new file is flushed with FlushFileBuffers before the rename, and the rename is made with
// MOVEFILE_WRITE_THROUGH, which returns only once the rename is on the disk.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "channels/files/atomic_file_write.h"
#include "channels/files/new_file_beside.h"

namespace pasken {

namespace {

// Takes the reason as text, already made by the caller, because the C runtime's errno and the
// Windows error codes need different lookups.
[[noreturn]] void raiseFailure(const RaiseAtomicWriteFailure& raise, AtomicWriteStep step,
                               const std::string& path, const std::string& newFile,
                               std::string reason) {
  raise({step, path, newFile, std::move(reason)});
  std::abort();  // a caller's raise that returned: no way on
}

std::string reasonOfErrno(int error) { return std::strerror(error); }
std::string reasonOfWindowsError(DWORD error) {
  return std::system_category().message(static_cast<int>(error));
}

// The reason when the runtime refused a write, else empty.
std::string writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const int written = _write(descriptor, bytes.data(), static_cast<unsigned>(bytes.size()));
    // A result of 0 sets no errno, so ENOSPC stands in for it.
    if (written <= 0) return reasonOfErrno(written < 0 ? errno : ENOSPC);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

// The handle still belongs to the descriptor, so it is not closed here: _close does that.
std::string flushToDisk(int descriptor) {
  const auto file = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
  if (file == INVALID_HANDLE_VALUE) return reasonOfErrno(EBADF);
  if (!FlushFileBuffers(file)) return reasonOfWindowsError(GetLastError());
  return {};
}

}  // namespace

// Writes, flushes and closes a new file beside `path`, then renames it over, so a failure before
// the rename leaves the old content untouched. Each failure leaves through `raise` with the step
// it happened in.
void writeFileAtomically(const std::string& path, std::string_view bytes,
                         const RaiseAtomicWriteFailure& raise) {
  std::string newFile;
  const int descriptor = createNewFileBeside(path, _getpid(), newFile, [](const std::string& name) {
    // _O_EXCL refuses a name that is already taken instead of opening that file, and _O_BINARY
    // keeps each LF from becoming CR LF.
    return _open(name.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
  });
  if (descriptor < 0) raiseFailure(raise, AtomicWriteStep::create, path, "", reasonOfErrno(errno));
  std::string reason = writeAll(descriptor, bytes);
  if (reason.empty()) reason = flushToDisk(descriptor);
  // Closed even after a failure, since Windows neither deletes nor renames a file that the runtime
  // holds open. The first reason is kept: a close error counts only when writing and flushing
  // succeeded.
  if (_close(descriptor) != 0 && reason.empty()) reason = reasonOfErrno(errno);
  if (!reason.empty()) {
    std::remove(newFile.c_str());
    raiseFailure(raise, AtomicWriteStep::write, path, newFile, reason);
  }
  if (!MoveFileExA(newFile.c_str(), path.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    // Fetched before std::remove, whose own system calls may change the last error.
    reason = reasonOfWindowsError(GetLastError());
    std::remove(newFile.c_str());
    raiseFailure(raise, AtomicWriteStep::replace, path, newFile, reason);
  }
}

}  // namespace pasken
