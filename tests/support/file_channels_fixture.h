// What the file channel tests share: a fresh current folder with file channels over it, and
// the error number that an action raises (errorNumberOf).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channels/files/file_channels.h"
#include "tests/support/error_number_of.h"
#include "tests/support/temporary_folder.h"

namespace pasken::test {

inline const std::string eof(1, endOfFileMark);

class FileChannelsTest : public ::testing::Test {
 protected:
  // Opens `bytes` as a file for input on channel 1.
  void openInput(const std::string& bytes);

  // Every line that channel 1 yields until it raises 54: each a string of its own, or each
  // read into one string that still holds the line before (`intoOneString`).
  std::vector<std::string> allLines(bool intoOneString = false);

  TemporaryFolder folder;
  FileChannels files;
};

}  // namespace pasken::test
