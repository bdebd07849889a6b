// POSIX files for the file channels.
//
// Windows lets every opening of a file say what others may do with it meanwhile (its sharing),
// refuses an opening that conflicts with another's, and refuses to delete a file that anybody
// holds open. The same rules hold here between programs that keep them, this one included,
// through open file description locks: like a Windows handle's sharing they belong to one
// opening of the file, and they go when it is closed. Each opening takes shared locks on marks,
// single bytes far beyond any content, that say what it does (reads, writes) and whether it
// denies others writing (both sharing codes let others read); a conflicting opening finds the
// other's mark. Looking for marks and taking them is done under an exclusive flock of the
// opening, the gate, so that two openings never both find the way free.
//
// A read-only file is a regular file without any write permission bit: like a file with the
// read-only attribute on Windows, it is neither written nor deleted, whoever the user is.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <limits>

#include "channels/errors/error_numbers.h"
#include "channels/errors/runtime_error.h"
#include "channels/errors/system_errors.h"
#include "channels/files/file_system.h"
#include "channels/files/followed_links.h"
#include "channels/files/new_file_beside.h"
#include "channels/files/posix/folder_flush.h"
#include "channels/files/posix/write_all.h"

namespace pasken {

namespace {

constexpr std::intptr_t closed = -1;

[[noreturn]] void failWithErrno(FileOperation operation = FileOperation::other) {
  fail(errorNumberOfErrno(errno, operation));
}

int descriptorOf(std::intptr_t handle) { return static_cast<int>(handle); }

// The marks, from the first byte of the area far beyond any content.
enum Mark : off_t { reading, writing, denyingWrite, markCount };
constexpr off_t firstMark = std::numeric_limits<off_t>::max() - markCount;

struct flock lockOf(short type, off_t from, off_t length) {
  struct flock lock = {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = firstMark + from;
  lock.l_len = length;
  return lock;
}

// A file system that keeps no locks (some network and user-space ones) cannot share files as
// Windows does: its files are opened and deleted as they would be without any sharing, rather
// than not at all.
bool keepsNoLocks(int errnoValue) {
  return errnoValue == ENOLCK || errnoValue == EOPNOTSUPP || errnoValue == ENOSYS;
}

// Waits for the gate only while another opening looks for marks: a few system calls. False
// when the file system keeps no locks.
bool lockGate(int descriptor, int operation) {
  while (::flock(descriptor, operation) != 0) {
    if (keepsNoLocks(errno)) return false;
    if (errno != EINTR) failWithErrno();
  }
  return true;
}

// Whether another opening holds a mark in [from, from + length).
bool othersHold(int descriptor, off_t from, off_t length) {
  struct flock lock = lockOf(F_WRLCK, from, length);
  if (::fcntl(descriptor, F_OFD_GETLK, &lock) != 0) {
    if (keepsNoLocks(errno)) return false;
    failWithErrno();
  }
  return lock.l_type != F_UNLCK;
}

// A mark is a shared lock where the opening may read, else an exclusive one (the system ties
// the kind of lock to the access); false when another opening's lock is in the way.
bool takeMark(int descriptor, off_t mark, bool mayRead) {
  struct flock lock = lockOf(mayRead ? F_RDLCK : F_WRLCK, mark, 1);
  if (::fcntl(descriptor, F_OFD_SETLK, &lock) == 0 || keepsNoLocks(errno)) return true;
  if (errno == EAGAIN || errno == EACCES) return false;
  failWithErrno();
}

struct Access {
  bool reads;
  bool writes;
};

Access accessOf(FileMode mode) {
  const bool writesOnly = mode == FileMode::output || mode == FileMode::replace;
  return {!writesOnly, mode != FileMode::input};
}

// Takes this opening's marks when no other opening conflicts with them; false when one does.
bool shareAsWindowsDoes(int descriptor, Access access, int sharing) {
  const bool othersMayWrite = sharing == shareReadWrite;
  const bool mayRead = (::fcntl(descriptor, F_GETFL) & O_ACCMODE) != O_WRONLY;
  if (!lockGate(descriptor, LOCK_EX)) return true;
  bool free = !(access.writes && othersHold(descriptor, denyingWrite, 1)) &&
              !(!othersMayWrite && othersHold(descriptor, writing, 1));
  if (free && access.reads) free = takeMark(descriptor, reading, mayRead);
  if (free && access.writes) free = takeMark(descriptor, writing, mayRead);
  if (free && !othersMayWrite) free = takeMark(descriptor, denyingWrite, mayRead);
  lockGate(descriptor, LOCK_UN);
  return free;
}

int openFlags(FileMode mode) {
  const int always = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;  // a pipe or device never blocks
  switch (mode) {
    case FileMode::input:
      return always | O_RDONLY;
    case FileMode::output:  // readable too where allowed, for the marks (takeMark)
    case FileMode::replace:
      return always | O_RDWR;
    case FileMode::update:
    case FileMode::hold:
      return always | O_RDWR;
  }
  return always | O_RDONLY;
}

bool isReadOnly(const struct stat& status) { return (status.st_mode & 0222) == 0; }

// A name that exists but is no regular file: what the system gives for a pipe without a
// reader or a socket is no reason of its own, the name is not a file.
[[noreturn]] void failToOpen(const std::string& fullPath) {
  const int reason = errno;
  struct stat status;
  if (reason == ENXIO && ::stat(fullPath.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    fail(error::accessDenied);
  }
  fail(errorNumberOfErrno(reason));
}

int openWithFlags(const std::string& fullPath, int flags) {
  int descriptor = ::open(fullPath.c_str(), flags, 0666);
  // A file that may be written but not read is written through a write-only opening.
  if (descriptor < 0 && errno == EACCES && (flags & O_ACCMODE) == O_RDWR) {
    descriptor = ::open(fullPath.c_str(), (flags & ~O_ACCMODE) | O_WRONLY, 0666);
  }
  return descriptor;
}

// Which file an opening takes: as its mode says (output and update create a missing file),
// only an existing one, or only a new one.
enum class Creation { asTheModeSays, existingOnly, newOnly };

// Opens the file, or creates it as `creation` and `mode` allow; `created` tells which. -1 when
// `creation` finds no file (existingOnly) or a file (newOnly) of that name.
int openOrCreate(const std::string& fullPath, FileMode mode, Creation creation, bool& created) {
  for (;;) {
    created = false;
    if (creation != Creation::newOnly) {
      const int descriptor = openWithFlags(fullPath, openFlags(mode));
      if (descriptor >= 0) return descriptor;
      if (errno == EINTR) continue;
      if (errno == ENOENT && creation == Creation::existingOnly) return -1;
      if (errno != ENOENT || mode == FileMode::input || mode == FileMode::hold) {
        failToOpen(fullPath);
      }
    }
    const int descriptor = openWithFlags(fullPath, openFlags(mode) | O_CREAT | O_EXCL);
    if (descriptor >= 0) {
      created = true;
      return descriptor;
    }
    if (errno == EEXIST && creation == Creation::newOnly) return -1;
    // Made by another program meanwhile: open what is there now.
    if (errno != EEXIST && errno != EINTR) failToOpen(fullPath);
  }
}

struct stat statusOf(int descriptor) {
  struct stat status;
  if (::fstat(descriptor, &status) != 0) failWithErrno();
  return status;
}

// The descriptor of the file opened for `mode` with its marks taken, or -1 as openOrCreate
// gives it. Refused (75) before anything of the file changes, as SystemFile says.
int openMarked(const std::string& fullPath, FileMode mode, int sharing, Creation creation) {
  int descriptor = -1;
  const auto refuse = [&descriptor](int number) {
    ::close(descriptor);
    descriptor = -1;
    fail(number);
  };
  try {
    // A file deleted by another program between our opening and our marks is not the file of
    // that name any more: the name is opened again.
    for (;;) {
      bool created = false;
      descriptor = openOrCreate(fullPath, mode, creation, created);
      if (descriptor < 0) return -1;
      const struct stat status = statusOf(descriptor);
      if (!S_ISREG(status.st_mode)) refuse(error::accessDenied);
      if (mode != FileMode::input && !created && isReadOnly(status)) refuse(error::accessDenied);
      if (!shareAsWindowsDoes(descriptor, accessOf(mode), sharing)) refuse(error::accessDenied);
      if (statusOf(descriptor).st_nlink > 0) break;
      ::close(descriptor);
      descriptor = -1;
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
  } catch (...) {
    if (descriptor >= 0) ::close(descriptor);
    throw;
  }
}

}  // namespace

SystemFile::SystemFile(const std::string& fullPath, FileMode mode, int sharing)
    : handle_(openMarked(fullPath, mode, sharing, Creation::asTheModeSays)) {
  if (mode != FileMode::output && mode != FileMode::replace) return;
  try {
    truncate(0);
  } catch (...) {
    ::close(descriptorOf(handle_));
    handle_ = closed;
    throw;
  }
}

SystemFile::SystemFile(SystemFile&& other) noexcept : handle_(other.handle_) {
  other.handle_ = closed;
}

std::optional<SystemFile> SystemFile::openExistingForWriting(const std::string& fullPath,
                                                             int sharing) {
  const int descriptor = openMarked(fullPath, FileMode::output, sharing, Creation::existingOnly);
  if (descriptor < 0) return std::nullopt;
  return SystemFile(descriptor);
}

SystemFile SystemFile::createBeside(const std::string& fullPath, int sharing,
                                    std::string& newPath) {
  const int descriptor =
      createNewFileBeside(fullPath, ::getpid(), newPath, [sharing](const std::string& name) {
        const int created = openMarked(name, FileMode::output, sharing, Creation::newOnly);
        if (created < 0) errno = EEXIST;
        return created;
      });
  if (descriptor < 0) fail(errorNumberOfErrno(errno));  // every name of the kind is taken
  SystemFile file(descriptor);
  // The new file takes the place of the old one with its permissions, as writing the old one
  // over would have kept them.
  struct stat replaced;
  if (::stat(fullPath.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode) &&
      ::fchmod(descriptor, replaced.st_mode & 07777) != 0) {
    failWithErrno();
  }
  return file;
}

SystemFile::~SystemFile() {
  if (handle_ != closed) ::close(descriptorOf(handle_));
}

std::uint64_t SystemFile::size() const {
  return static_cast<std::uint64_t>(statusOf(descriptorOf(handle_)).st_size);
}

std::size_t SystemFile::read(std::uint64_t position, char* buffer, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = ::pread(descriptorOf(handle_), buffer + done, count - done,
                                static_cast<off_t>(position + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) failWithErrno(FileOperation::read);
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

void SystemFile::write(std::uint64_t position, const char* bytes, std::size_t count) {
  if (!writeAll(descriptorOf(handle_), std::string_view(bytes, count),
                static_cast<off_t>(position)))
    failWithErrno(FileOperation::write);
}

void SystemFile::truncate(std::uint64_t size) {
  int result;
  do {
    result = ::ftruncate(descriptorOf(handle_), static_cast<off_t>(size));
  } while (result != 0 && errno == EINTR);
  if (result != 0) failWithErrno(FileOperation::write);
}

void SystemFile::flush() {
  int result;
  do {
    result = ::fsync(descriptorOf(handle_));
  } while (result != 0 && errno == EINTR);
  if (result != 0) failWithErrno(FileOperation::write);
}

namespace {

FileIdentity identityOfStatus(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
          static_cast<std::uint64_t>(status.st_size),
          static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

}  // namespace

FileIdentity SystemFile::identity() const {
  return identityOfStatus(statusOf(descriptorOf(handle_)));
}

void SystemFile::close() {
  if (handle_ == closed) return;
  const int descriptor = descriptorOf(handle_);
  handle_ = closed;
  // The descriptor is gone even when close reports an error (EINTR included), so it is never
  // closed twice; the error still tells that written data may be lost.
  if (::close(descriptor) != 0 && errno != EINTR) failWithErrno(FileOperation::write);
}

namespace {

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

std::optional<FileIdentity> identityOf(const std::string& name) {
  struct stat status;
  if (::stat(name.c_str(), &status) == 0) return identityOfStatus(status);
  if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
  failWithErrno();
}

void flushFolderOf(const std::string& fullPath) {
  if (const int reason = folderFlushError(fullPath)) fail(errorNumberOfErrno(reason));
}

bool namesDevice(const std::string& name) {
  struct stat status;
  if (::stat(name.c_str(), &status) != 0) return false;
  return S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode);
}

// The file is deleted under the gate of its marks, so that no opening takes a mark meanwhile;
// an opening that got the file just before finds it deleted once it has its marks, and opens
// the name again.
void removeFile(const std::string& name) {
  struct stat status;
  if (::stat(name.c_str(), &status) != 0) failWithErrno();
  // No regular file (a folder, a pipe): nothing of this program's to delete.
  if (!S_ISREG(status.st_mode) || isReadOnly(status)) fail(error::accessDenied);
  const int descriptor = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (descriptor < 0) {
    // A file that may not be read holds no marks that could be looked at: the system decides.
    if (::unlink(name.c_str()) != 0) failWithErrno();
    return;
  }
  int reason = 0;
  try {
    const bool gated = lockGate(descriptor, LOCK_EX);
    if (gated && othersHold(descriptor, reading, markCount)) {
      reason = EACCES;
    } else if (::unlink(name.c_str()) != 0) {
      reason = errno;
    }
  } catch (...) {
    ::close(descriptor);
    throw;
  }
  ::close(descriptor);  // the gate goes with it
  if (reason) fail(errorNumberOfErrno(reason));
}

std::string replacedFileOf(const std::string& fullPath) {
  std::error_code reason;
  std::string target = followedLinks(fullPath, reason);
  if (reason) fail(errorNumberOfErrno(reason.value()));
  return target;
}

void renameOver(const std::string& newPath, const std::string& fullPath) {
  if (::rename(newPath.c_str(), fullPath.c_str()) != 0) failWithErrno(FileOperation::write);
  flushFolderOf(fullPath);
}

void removeNewFile(const std::string& newPath) {
  if (::unlink(newPath.c_str()) != 0 && errno != ENOENT) failWithErrno();
}

}  // namespace pasken
