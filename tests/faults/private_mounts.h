// The disks that fault tests mount are mounted in a mount namespace of the test process's own.
#pragma once

namespace pasken::test {

// Once per process: its mounts from here on are its own, and vanish with it. False where the
// process may not have one (not root, say).
bool privateMountNamespace();

}  // namespace pasken::test
