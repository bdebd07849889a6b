// A character device of the test's own, made in its folder with the null device's numbers
// (1, 3): a test of how the program treats a device gives it this one, so that a fault of the
// code under test that writes, truncates or removes it harms nothing of the machine's, even
// when the tests run as root.
#pragma once

#include <string>

namespace pasken::test {

// Makes the device `name` and returns "", or returns why the system refused (mknod of a device
// needs root, and some containers refuse it even then), as the message of the test's skip.
std::string makePrivateNullDevice(const std::string& name);

}  // namespace pasken::test
