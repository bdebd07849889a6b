// The cache's files on Linux.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "predict/errors/report_error.h"
#include "predict/fetch/cache_storage.h"

namespace pasken::predict {

namespace {

[[noreturn]] void ioFailure(const std::string& what, int error) {
  throw ReportError(ExitStatus::ioError, what + ": " + std::strerror(error));
}

void writeAll(int descriptor, const std::string& bytes, const std::string& path) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
    if (count < 0) {
      if (errno == EINTR) continue;
      ioFailure("cannot write " + path, errno);
    }
    written += static_cast<std::size_t>(count);
  }
}

void flushFolder(const std::filesystem::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) ioFailure("cannot open the folder " + folder.string(), errno);
  const int flushed = ::fsync(descriptor);
  const int error = errno;
  ::close(descriptor);
  if (flushed != 0) ioFailure("cannot flush the folder " + folder.string(), error);
}

}  // namespace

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
  const std::string target = path.string();
  std::string sibling;
  int descriptor = -1;
  for (int attempt = 0; descriptor < 0; ++attempt) {
    sibling = target + "." + std::to_string(::getpid()) + "." + std::to_string(attempt) + ".tmp";
    descriptor = ::open(sibling.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0 && (errno != EEXIST || attempt == 100)) {
      ioFailure("cannot create a new file beside " + target, errno);
    }
  }
  try {
    writeAll(descriptor, bytes, sibling);
    if (::fsync(descriptor) != 0) ioFailure("cannot write " + sibling, errno);
    const int closed = ::close(descriptor);
    descriptor = -1;
    if (closed != 0) ioFailure("cannot write " + sibling, errno);
    if (::rename(sibling.c_str(), target.c_str()) != 0) {
      ioFailure("cannot put " + target + " in place", errno);
    }
  } catch (...) {
    if (descriptor >= 0) ::close(descriptor);
    ::unlink(sibling.c_str());
    throw;
  }
  flushFolder(path.parent_path());
}

}  // namespace pasken::predict
