// A test in a fresh folder of its own (TemporaryFolder, the current folder while it runs), with
// the folder's files by name.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/temporary_folder.h"

namespace pasken::test {

class FolderTest : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const;  // the file `name` in the folder
  bool exists(const std::string& name) const;
  std::string bytes(const std::string& name) const;                // the file's whole content
  void give(const std::string& name, const std::string& content);  // a file of exactly `content`

  TemporaryFolder folder;
};

}  // namespace pasken::test
