// A disk of its own for one test, on which the power can be cut: a file system made by mkfs
// in a sparse image beside the folder, attached to a loop device and mounted over the folder in
// the test process's own mount namespace. Cutting the power shuts the file system down at
// once without writing its log (FS_IOC_SHUTDOWN, NOLOGFLUSH): what the system had not yet
// written to the device is lost, as when the machine loses power. Mounting it again replays
// its journal, as the next start of the machine does. Needs root, the loop devices and the
// file system's mkfs; the image is detached and removed with the disk, whatever the test did.
#pragma once

#include <filesystem>
#include <string>

namespace pasken::test {

class LoopDisk {
 public:
  // A file system of `type` ("ext4", "xfs") of `megabytes`, mounted with `options` at `where`,
  // an existing empty folder.
  LoopDisk(const std::filesystem::path& where, const std::string& type, const std::string& options,
           int megabytes);
  ~LoopDisk();
  LoopDisk(const LoopDisk&) = delete;
  LoopDisk& operator=(const LoopDisk&) = delete;

  bool mounted() const { return mounted_; }
  // Why the disk could not be made, for the message of a skipped test.
  const std::string& whyNotMounted() const { return whyNotMounted_; }

  // Everything written so far reaches the device (syncfs).
  bool flush();
  // The power goes: the file system is shut down where it stands.
  bool cutPower();
  // The machine starts again: unmounted (every process in it must have ended) and mounted
  // again, its journal replayed. False, with why() saying why, when either fails.
  bool restart();
  const std::string& why() const { return whyNotMounted_; }

 private:
  bool mount();

  std::filesystem::path where_;
  std::string image_;
  std::string type_;
  std::string options_;
  std::string device_;
  bool mounted_ = false;
  std::string whyNotMounted_;
};

}  // namespace pasken::test
