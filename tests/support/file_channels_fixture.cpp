/*
 * Puts a test's bytes into a file, opens it on channel 1 and collects its lines until the channel
 * raises an error.
 */
#include "tests/support/file_channels_fixture.h"

#include "channels/errors/error_numbers.h"
#include "channels/errors/runtime_error.h"

namespace pasken::test {

void FileChannelsTest::openInput(const std::string& bytes) {
  writeFileBytes("in.txt", bytes);
  files.openFile("in.txt", FileMode::input, shareReadWrite, 1);
}

std::vector<std::string> FileChannelsTest::allLines(bool intoOneString) {
  std::vector<std::string> lines;
  // Not empty at first, so that a readLine which appends to its argument shows up in the first
  // line.
  std::string reused = "a line read before";
  for (;;) {
    try {
      if (intoOneString) {
        files.readLine(1, reused);
        lines.push_back(reused);
      } else {
        lines.push_back(files.readLine(1));
      }
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), error::inputPastEnd);
      return lines;
    }
    // Gives up at 100001 lines, so that a channel which never raises fails the test instead of
    // looping forever.
    if (lines.size() > 100000) {
      ADD_FAILURE() << "readLine never reports the end";
      return lines;
    }
  }
}

}  // namespace pasken::test
