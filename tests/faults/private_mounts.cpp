/*
 * Unshares the mount namespace on the first call and remembers the result.
 */
#include "tests/faults/private_mounts.h"

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace pasken::test {

bool privateMountNamespace() {
  // Without MS_PRIVATE, mounts could still propagate to the parent namespace.
  static const bool made = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0 &&
                           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  return made;
}

}  // namespace pasken::test
