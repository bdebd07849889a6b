/*
 * Builds a throwaway file system in stages, each resting on the ones before: rights and tools,
 * private namespace, image, mkfs, loop device, mount. The first stage that fails stores its reason
 * in whyNotMounted_ and returns, so the destructor unmounts and detaches only what mounted_ and
 * device_ record. A test then writes, calls flush for what must survive, then cutPower, and
 * restart once no process uses the mount.
 */
#include "tests/faults/loop_disk.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <linux/types.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tests/faults/private_mounts.h"
#include "tests/support/posix/shell_command.h"

// Newer kernels' linux/fs.h names the shutdown that ext4 and XFS share (each also names it on
// its own: EXT4_IOC_SHUTDOWN, XFS_IOC_GOINGDOWN); older headers have neither.
#ifndef FS_IOC_SHUTDOWN
#define FS_IOC_SHUTDOWN _IOR('X', 125, __u32)
#endif
#ifndef FS_SHUTDOWN_FLAGS_NOLOGFLUSH
#define FS_SHUTDOWN_FLAGS_NOLOGFLUSH 0x2
#endif

namespace pasken::test {

namespace {

std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

}  // namespace

LoopDisk::LoopDisk(const std::filesystem::path& where, const std::string& type,
                   const std::string& options, int megabytes)
    : where_(where), image_(where.string() + ".image"), type_(type), options_(options) {
  if (::geteuid() != 0) {
    whyNotMounted_ = "a loop-mounted " + type + " needs root; the tests run as uid " +
                     std::to_string(::geteuid());
    return;
  }
  if (::access("/dev/loop-control", F_OK) != 0) {
    whyNotMounted_ = systemError("no loop devices here (/dev/loop-control)");
    return;
  }
  const std::string mkfs = "mkfs." + type;
  if (runCommand("command -v " + shellQuoted(mkfs)).exitStatus != 0) {
    whyNotMounted_ = mkfs + " is not installed (scripts/debian-packages names its package)";
    return;
  }
  // Comes before the mount, which would otherwise appear in the namespace shared with other
  // processes.
  if (!privateMountNamespace()) {
    whyNotMounted_ = "root may not have a mount namespace of its own here";
    return;
  }
  // Sparse: only what mkfs and the test write takes room.
  const int image = ::open(image_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  // The cast makes the product an off_t; in a 32-bit int, 2048 megabytes would overflow.
  if (image < 0 || ::ftruncate(image, off_t(megabytes) * 1024 * 1024) != 0) {
    whyNotMounted_ = systemError("cannot make the image " + image_);
    if (image >= 0) ::close(image);
    return;
  }
  ::close(image);
  // Forcing is spelled -f by mkfs.xfs and -F by mkfs.ext4; 2>&1 brings the tool's error text into
  // the reason.
  const CommandResult made =
      runCommand(mkfs + " -q " + (type == "xfs" ? "-f " : "-F ") + shellQuoted(image_) + " 2>&1");
  if (made.exitStatus != 0) {
    whyNotMounted_ = mkfs + " failed: " + made.output;
    return;
  }
  CommandResult attached = runCommand("losetup --find --show " + shellQuoted(image_) + " 2>&1");
  if (attached.exitStatus != 0) {
    whyNotMounted_ = "no loop device for the image: " + attached.output;
    return;
  }
  // losetup ends the name with a line break: "/dev/loop0\n" becomes "/dev/loop0".
  device_ = attached.output.substr(0, attached.output.find('\n'));
  mounted_ = mount();
}

// Undoes the stages in reverse. MNT_DETACH works even while a process has files open there, where
// a plain unmount fails as busy.
LoopDisk::~LoopDisk() {
  if (mounted_) ::umount2(where_.c_str(), MNT_DETACH);
  // A device still busy (a lazy unmount that waits for a process) goes when it is closed.
  if (!device_.empty()) runCommand("losetup --detach " + shellQuoted(device_) + " 2>&1");
  ::unlink(image_.c_str());
}

bool LoopDisk::mount() {
  if (::mount(device_.c_str(), where_.c_str(), type_.c_str(), MS_NOSUID | MS_NODEV,
              options_.empty() ? nullptr : options_.c_str()) != 0) {
    whyNotMounted_ = systemError("cannot mount " + device_ + " (" + type_ + ")");
    return false;
  }
  return true;
}

bool LoopDisk::flush() {
  const int folder = ::open(where_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool flushed = folder >= 0 && ::syncfs(folder) == 0;
  if (folder >= 0) ::close(folder);
  return flushed;
}

bool LoopDisk::cutPower() {
  const int folder = ::open(where_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  __u32 flags = FS_SHUTDOWN_FLAGS_NOLOGFLUSH;
  const bool shutDown = folder >= 0 && ::ioctl(folder, FS_IOC_SHUTDOWN, &flags) == 0;
  // The message is built before close, which may change errno.
  if (!shutDown) whyNotMounted_ = systemError("cannot shut " + type_ + " down");
  if (folder >= 0) ::close(folder);
  return shutDown;
}

bool LoopDisk::restart() {
  // Not lazy: a detached file system still in use would live on, and mounting again would replay
  // no journal. On failure mounted_ stays true, so the destructor still unmounts.
  if (::umount2(where_.c_str(), 0) != 0) {
    whyNotMounted_ = systemError("cannot unmount " + where_.string());
    return false;
  }
  mounted_ = mount();
  return mounted_;
}

}  // namespace pasken::test
