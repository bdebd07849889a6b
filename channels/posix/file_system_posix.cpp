// POSIX files for the file channels.
//
// Sharing codes are advisory on Linux: the system has no mandatory share modes, and the
// program's own channels never open one file twice at once, so no lock is taken and the
// code is only checked by the caller.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "channels/error_numbers.h"
#include "channels/file_system.h"
#include "channels/runtime_error.h"
#include "channels/system_errors.h"

namespace pasken {

namespace {

constexpr std::intptr_t closed = -1;

[[noreturn]] void failWithErrno() { fail(errorNumberOfErrno(errno)); }

int openFlags(FileMode mode) {
  switch (mode) {
    case FileMode::input:
      return O_RDONLY;
    case FileMode::output:
      return O_WRONLY | O_CREAT | O_TRUNC;
    case FileMode::update:
      return O_RDWR | O_CREAT;
  }
  return O_RDONLY;
}

int descriptorOf(std::intptr_t handle) { return static_cast<int>(handle); }

// The folder part of a name ("." when it has none) and its last component.
struct SplitName {
  std::string folder;
  std::string last;
};

SplitName splitName(const std::string& name) {
  const auto slash = name.find_last_of('/');
  if (slash == std::string::npos) return {".", name};
  return {slash == 0 ? "/" : name.substr(0, slash), name.substr(slash + 1)};
}

std::string realPathOf(const std::string& name) {
  char resolved[PATH_MAX];
  if (::realpath(name.c_str(), resolved) == nullptr) failWithErrno();
  return resolved;
}

}  // namespace

SystemFile::SystemFile(const std::string& fullPath, FileMode mode, int /*sharing*/)
    : handle_(closed) {
  int descriptor;
  do {
    descriptor = ::open(fullPath.c_str(), openFlags(mode) | O_CLOEXEC, 0666);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) failWithErrno();
  handle_ = descriptor;
  struct stat status;
  if (::fstat(descriptor, &status) != 0) {
    const int reason = errno;
    close();
    fail(errorNumberOfErrno(reason));
  }
  if (S_ISDIR(status.st_mode)) {
    close();
    fail(error::accessDenied);
  }
}

SystemFile::~SystemFile() {
  if (handle_ != closed) ::close(descriptorOf(handle_));
}

std::uint64_t SystemFile::size() const {
  struct stat status;
  if (::fstat(descriptorOf(handle_), &status) != 0) failWithErrno();
  return static_cast<std::uint64_t>(status.st_size);
}

std::size_t SystemFile::read(std::uint64_t position, char* buffer, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = ::pread(descriptorOf(handle_), buffer + done, count - done,
                                static_cast<off_t>(position + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) failWithErrno();
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

void SystemFile::write(std::uint64_t position, const char* bytes, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t put = ::pwrite(descriptorOf(handle_), bytes + done, count - done,
                                 static_cast<off_t>(position + done));
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) failWithErrno();
    done += static_cast<std::size_t>(put);
  }
}

void SystemFile::truncate(std::uint64_t size) {
  int result;
  do {
    result = ::ftruncate(descriptorOf(handle_), static_cast<off_t>(size));
  } while (result != 0 && errno == EINTR);
  if (result != 0) failWithErrno();
}

void SystemFile::close() {
  if (handle_ == closed) return;
  const int descriptor = descriptorOf(handle_);
  handle_ = closed;
  // The descriptor is gone even when close reports an error (EINTR included), so it is never
  // closed twice; the error still tells that written data may be lost.
  if (::close(descriptor) != 0 && errno != EINTR) failWithErrno();
}

std::string fullPathOf(const std::string& name) {
  const SplitName split = splitName(name);
  if (split.last.empty() || split.last == "." || split.last == "..") return realPathOf(name);
  std::string folder = realPathOf(split.folder);
  if (folder != "/") folder += '/';
  return folder + split.last;
}

bool samePath(const std::string& a, const std::string& b) { return a == b; }

bool fileExists(const std::string& name) {
  struct stat status;
  if (::stat(name.c_str(), &status) == 0) return true;
  return errno != ENOENT && errno != ENOTDIR;
}

bool namesDevice(const std::string& name) {
  struct stat status;
  if (::stat(name.c_str(), &status) != 0) return false;
  return S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode);
}

void removeFile(const std::string& name) {
  if (::unlink(name.c_str()) != 0) failWithErrno();
}

}  // namespace pasken
