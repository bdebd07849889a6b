// The replacements of one folder wait for each other through an exclusive flock of the
// folder. The file itself is held through its gate, the exclusive flock under which every
// opening of the file channels looks for the other openings' marks and takes its own
// (file_system_posix.cpp): an opening that comes meanwhile waits at the gate and then finds
// the file it opened deleted, and opens the name again. The openings' marks are open file
// description locks; any lock of another opening on the file counts as holding it open.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "channels/files/file_replacement.h"
#include "channels/files/posix/folder_flush.h"

namespace pasken {

struct FileReplacement::Held {
  int folder = -1;
  int file = -1;
  sigset_t previousMask;
  bool signalsHeld = false;
};

namespace {

// Waits for an exclusive flock of `descriptor`. A file system that keeps no locks replaces
// files as it would without them.
void lockExclusively(int descriptor) {
  while (::flock(descriptor, LOCK_EX) != 0 && errno == EINTR) {
  }
}

}  // namespace

FileReplacement::FileReplacement(const std::string& path) : held_(std::make_unique<Held>()) {
  // A folder or a file that this user may not read cannot be locked: it is replaced unlocked,
  // as the system lets it be.
  held_->folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (held_->folder >= 0) lockExclusively(held_->folder);
  sigset_t ending;
  sigemptyset(&ending);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&ending, signal);
  held_->signalsHeld = ::pthread_sigmask(SIG_BLOCK, &ending, &held_->previousMask) == 0;
  held_->file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  struct stat status;
  if (held_->file >= 0 && (::fstat(held_->file, &status) != 0 || !S_ISREG(status.st_mode))) {
    ::close(held_->file);  // no file of the channels: nothing to hold
    held_->file = -1;
  }
  if (held_->file >= 0) lockExclusively(held_->file);
}

FileReplacement::~FileReplacement() {
  if (held_->file >= 0) ::close(held_->file);
  if (held_->folder >= 0) ::close(held_->folder);
  // A signal that came meanwhile takes effect now, once the file is the old one or the new.
  if (held_->signalsHeld) ::pthread_sigmask(SIG_SETMASK, &held_->previousMask, nullptr);
}

namespace {

// Whether another opening holds any lock on the file open on `descriptor`.
bool heldOpenThrough(int descriptor) {
  struct flock lock = {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;  // the whole file, the marks far beyond its content included
  if (::fcntl(descriptor, F_OFD_GETLK, &lock) != 0) return false;
  return lock.l_type != F_UNLCK;
}

}  // namespace

bool FileReplacement::fileHeldOpen() const {
  return held_->file >= 0 && heldOpenThrough(held_->file);
}

bool fileHeldOpen(const std::string& path) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (file < 0) return false;
  struct stat status;
  const bool held = ::fstat(file, &status) == 0 && S_ISREG(status.st_mode) && heldOpenThrough(file);
  ::close(file);
  return held;
}
}  // namespace pasken
