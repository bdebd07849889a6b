// What the file channel tests share: a fresh current folder with file channels over it, and
// the error number that an action raises (errorNumberOf).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channels/errors/error_numbers.h"
#include "channels/errors/runtime_error.h"
#include "channels/files/file_channels.h"
#include "tests/support/error_number_of.h"
#include "tests/support/temporary_folder.h"

namespace pasken::test {

inline const std::string eof(1, endOfFileMark);

class FileChannelsTest : public ::testing::Test {
 protected:
  // Opens `bytes` as a file for input on channel 1.
  void openInput(const std::string& bytes) {
    writeFileBytes("in.txt", bytes);
    files.openFile("in.txt", FileMode::input, shareReadWrite, 1);
  }

  // Every line that channel 1 yields until it raises 54: each a string of its own, or each
  // read into one string that still holds the line before (`intoOneString`).
  std::vector<std::string> allLines(bool intoOneString = false) {
    std::vector<std::string> lines;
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
      if (lines.size() > 100000) {
        ADD_FAILURE() << "readLine never reports the end";
        return lines;
      }
    }
  }

  TemporaryFolder folder;
  FileChannels files;
};

}  // namespace pasken::test
