/*
 * Makes a character device node with mknod; on failure the system's error text goes into the
 * returned message, and an empty string means success.
 */
#include "tests/support/posix/private_device.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <cstring>

namespace pasken::test {

std::string makePrivateNullDevice(const std::string& name) {
  if (::mknod(name.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) return "";
  return "cannot make a character device of the test's own with mknod (" +
         std::string(std::strerror(errno)) + "; it needs root): the case with a device is skipped";
}

}  // namespace pasken::test
