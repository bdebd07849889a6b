// The cache's files on Linux: under the XDG cache folder, replaced by the platform's atomic
// file write.
#include <cstdlib>

#include "channels/files/atomic_file_write.h"
#include "predict/errors/atomic_write_error.h"
#include "predict/errors/report_error.h"
#include "predict/fetch/cache_storage.h"

namespace pasken::predict {

std::filesystem::path cacheFolder() {
  // The XDG base directories: a relative $XDG_CACHE_HOME is to be ignored.
  const char* cacheHome = std::getenv("XDG_CACHE_HOME");
  if (cacheHome != nullptr && cacheHome[0] == '/') {
    return std::filesystem::path(cacheHome) / "pasken";
  }
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] != '/') {
    throw ReportError(ExitStatus::cannotCreate,
                      "no cache folder: neither XDG_CACHE_HOME nor HOME names a folder");
  }
  return std::filesystem::path(home) / ".cache" / "pasken";
}

void replaceCacheFile(const std::filesystem::path& path, const std::string& bytes) {
  writeFileAtomically(path.string(), bytes, [](const AtomicWriteFailure& failure) {
    raiseAtomicWriteError(failure, "cannot put " + failure.path + " in place");
  });
}

}  // namespace pasken::predict
