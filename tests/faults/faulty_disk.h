// A disk whose device fails on demand, for one test: a FUSE file system served by a thread of
// the test process and mounted over a folder, holding a flat folder of regular files in
// memory. Reads of a file that reach a given byte fail with EIO, as a bad sector does, and so do
// writes of a file that reach a given byte. Mounting needs root (as CI runs the tests); the
// mount lives in a mount namespace of the test process's own.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace pasken::test {

class FaultyDisk {
 public:
  static constexpr std::uint64_t never = std::numeric_limits<std::uint64_t>::max();

  // Mounts the disk at `where`, an existing empty folder.
  explicit FaultyDisk(const std::filesystem::path& where);
  ~FaultyDisk();
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& whyNotMounted() const { return whyNotMounted_; }

  // A file on the disk whose reads from byte `readFaultAt` on, and whose writes from byte
  // `writeFaultAt` on, fail with EIO. The rules stay when the file is deleted and made again.
  void give(const std::string& name, const std::string& bytes, std::uint64_t readFaultAt = never,
            std::uint64_t writeFaultAt = never);
  void failWritesFrom(const std::string& name, std::uint64_t writeFaultAt);
  // The disk stops answering once it has created the file `name`, until resume(): a program
  // that creates it waits at its next operation on the disk, while the test acts.
  void pauseAfterCreating(const std::string& name);
  // Waits until the disk has paused so; false when it has not after a generous while.
  bool waitUntilPaused();
  void resume();
  // A file's bytes as the disk holds them (read without the faults), or nothing.
  std::string bytes(const std::string& name);
  bool holds(const std::string& name);

 private:
  struct File {
    std::string bytes;
    std::uint32_t mode = 0100644;
    std::uint64_t node = 0;
  };
  struct Faults {
    std::uint64_t readAt = never;
    std::uint64_t writeAt = never;
  };

  void serve();
  void answer(const char* request, std::size_t length);
  void reply(std::uint64_t unique, int error, const void* payload = nullptr, std::size_t size = 0);
  File* fileOfNode(std::uint64_t node, std::string* name = nullptr);

  std::filesystem::path where_;
  int device_ = -1;
  bool mounted_ = false;
  std::string whyNotMounted_;
  std::thread server_;
  std::mutex mutex_;
  std::map<std::string, File> files_;
  std::map<std::string, Faults> faults_;
  std::uint64_t nextNode_ = 2;
  std::string pauseAfter_;
  bool paused_ = false;
  std::condition_variable pauseChanged_;
};

}  // namespace pasken::test
