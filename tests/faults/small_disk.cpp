/*
 * Puts a tmpfs of a given number of memory pages over a folder and fills it up to a chosen
 * remainder. Sizes are counted in whole pages, the unit in which tmpfs hands out room. The
 * constructor ends with either a mounted disk or a reason why not, and the destructor unmounts
 * only in the first case. Filling first measures the room left, then writes one page at a time.
 */
#include "tests/faults/small_disk.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "tests/faults/private_mounts.h"

namespace pasken::test {

SmallDisk::SmallDisk(const std::filesystem::path& where, int pages) : where_(where) {
  if (::geteuid() != 0) {
    whyNotMounted_ =
        "mounting a small tmpfs needs root; the tests run as uid " + std::to_string(::geteuid());
    return;
  }
  const std::string options = "size=" + std::to_string(pages * pageSize());
  // The && keeps the mount from being tried unless the private namespace is there.
  mounted_ = privateMountNamespace() &&
             ::mount("tmpfs", where.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
  if (!mounted_)
    whyNotMounted_ = std::string("root may not mount a tmpfs here: ") + std::strerror(errno);
}

SmallDisk::~SmallDisk() {
  // MNT_DETACH lets the unmount go through even while a file on the disk is still open.
  if (mounted_) ::umount2(where_.c_str(), MNT_DETACH);
}

std::uintmax_t SmallDisk::freePages() const {
  struct statvfs status;
  if (::statvfs(where_.c_str(), &status) != 0) return 0;
  return status.f_bavail * status.f_frsize / pageSize();
}

void SmallDisk::leaveFreePages(std::uintmax_t pages) {
  const std::uintmax_t taken = freePages() - pages;
  std::ofstream filler(where_ / "filler", std::ios::binary);
  const std::string page(pageSize(), 'f');
  for (std::uintmax_t n = 0; n < taken; ++n) filler << page;
}

std::uintmax_t SmallDisk::pageSize() {
  return static_cast<std::uintmax_t>(::sysconf(_SC_PAGESIZE));
}

std::uintmax_t SmallDisk::pagesFor(std::uintmax_t bytes) {
  // Rounds up: with pages of 4096 bytes, 4096 bytes need 1 page and 4097 need 2.
  return (bytes + pageSize() - 1) / pageSize();
}

}  // namespace pasken::test
