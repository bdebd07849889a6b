// A small tmpfs mounted over a folder for one test, so that the disk under the program's files
// fills. Mounting needs root; the mount lives in a mount namespace of the test process's own,
// so it vanishes with the process even when the test does not get to unmount it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace pasken::test {

class SmallDisk {
 public:
  // Mounts a tmpfs of `pages` memory pages at `where` (an existing, empty folder).
  SmallDisk(const std::filesystem::path& where, int pages);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  // Why the disk could not be mounted, for the message of a skipped test.
  const std::string& whyNotMounted() const { return whyNotMounted_; }
  // The room left, in pages.
  std::uintmax_t freePages() const;
  // Takes room away with a file of whole pages, until `pages` are left.
  void leaveFreePages(std::uintmax_t pages);

  static std::uintmax_t pageSize();
  static std::uintmax_t pagesFor(std::uintmax_t bytes);

 private:
  std::filesystem::path where_;
  bool mounted_ = false;
  std::string whyNotMounted_;
};

}  // namespace pasken::test
