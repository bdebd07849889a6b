#include "predict/report/report_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#else
#include <unistd.h>
#endif

#include "channels/files/file_replacement.h"
#include "predict/errors/report_error.h"

namespace pasken::predict {

namespace {

#ifdef _WIN32
constexpr int binaryMode = O_BINARY;
int flushToDisk(int descriptor) { return _commit(descriptor); }
int processId() { return _getpid(); }
#else
constexpr int binaryMode = 0;
int flushToDisk(int descriptor) { return fsync(descriptor); }
int processId() { return static_cast<int>(getpid()); }
#endif

[[noreturn]] void ioFailure(const std::string& what, int error) {
  throw ReportError(ExitStatus::ioError, what + ": " + std::strerror(error));
}

// A new file beside `path` ("NAME.PID.N.tmp" in the same folder), created exclusively.
int createSibling(const std::string& path, std::string& siblingPath) {
  for (int attempt = 0;; ++attempt) {
    siblingPath = path + "." + std::to_string(processId()) + "." + std::to_string(attempt) + ".tmp";
    const int descriptor =
        ::open(siblingPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | binaryMode, 0666);
    if (descriptor >= 0) return descriptor;
    if (errno != EEXIST || attempt == 100) {
      ioFailure("cannot create a new file beside " + path, errno);
    }
  }
}

void writeAll(int descriptor, const std::string& bytes, const std::string& path) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const auto count =
        ::write(descriptor, bytes.data() + written, static_cast<unsigned>(bytes.size() - written));
    if (count < 0) {
      if (errno == EINTR) continue;
      ioFailure("cannot write " + path, errno);
    }
    written += static_cast<std::size_t>(count);
  }
}

}  // namespace

std::string reportTarget(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path target = path;
  // As many links as the system follows in one name.
  for (int links = 0; links < 40; ++links) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(target, error))) return target.string();
    const fs::path link = fs::read_symlink(target, error);
    if (error) {
      throw ReportError(ExitStatus::cannotCreate, "cannot follow " + path + ": " + error.message());
    }
    target = link.is_absolute() ? link : target.parent_path() / link;
  }
  throw ReportError(ExitStatus::cannotCreate,
                    "cannot follow " + path + ": too many levels of symbolic links");
}

namespace {

bool isReadOnly(std::filesystem::perms permissions) {
  using std::filesystem::perms;
  return (permissions & (perms::owner_write | perms::group_write | perms::others_write)) ==
         perms::none;
}

// The tests of the file `target` that the report named `path` goes to.
void checkTarget(const std::string& path, const std::string& target, bool force) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::status(target, error);
  if (!fs::exists(status)) return;
  if (fs::is_directory(status)) {
    throw ReportError(ExitStatus::cannotCreate, path + " is a folder");
  }
  if (!fs::is_regular_file(status)) {
    throw ReportError(ExitStatus::cannotCreate,
                      path +
                          " is not a regular file (a pipe or a device); the report goes to a "
                          "regular file, or with -o - to standard output");
  }
  if (isReadOnly(status.permissions())) {
    throw ReportError(ExitStatus::cannotCreate, path + " is read-only; no report replaces it");
  }
  if (force) return;
  const auto size = fs::file_size(target, error);
  if (!error && size > 0) {
    throw ReportError(ExitStatus::cannotCreate,
                      path + " holds a report that Pasken has not read yet; --force replaces it");
  }
}

}  // namespace

void checkReportMayBeWritten(const std::string& path, bool force) {
  checkTarget(path, reportTarget(path), force);
}

void writeReportFile(const std::string& path, const std::string& bytes, bool force) {
  const std::string target = reportTarget(path);
  // Tested before the lock too, so that no device or pipe is ever opened for it.
  checkTarget(path, target, force);
  const FileReplacement replacement(target);
  checkTarget(path, target, force);
  if (replacement.fileHeldOpen()) {
    throw ReportError(ExitStatus::cannotCreate,
                      path + " is being read by a run of pasken; no report replaces it meanwhile");
  }
  std::string siblingPath;
  int descriptor = createSibling(target, siblingPath);
  try {
    writeAll(descriptor, bytes, siblingPath);
    if (flushToDisk(descriptor) != 0) ioFailure("cannot write " + siblingPath, errno);
    const int closed = ::close(descriptor);
    descriptor = -1;
    if (closed != 0) ioFailure("cannot write " + siblingPath, errno);
  } catch (...) {
    if (descriptor >= 0) ::close(descriptor);
    std::remove(siblingPath.c_str());
    throw;
  }
  std::error_code error;
  std::filesystem::rename(siblingPath, target, error);
  if (error) {
    std::remove(siblingPath.c_str());
    throw ReportError(ExitStatus::ioError,
                      "cannot put the report in place as " + path + ": " + error.message());
  }
}

}  // namespace pasken::predict
