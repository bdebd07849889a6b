// A fresh folder under the system's temporary folder for one test, made the current folder
// while the test runs (the program's file names are relative to it), and removed with all
// its contents afterwards.
#pragma once

#include <string>
#include <vector>

namespace pasken::test {

class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();  // returns to the previous current folder and removes this one
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string previousFolder_;
};

// The whole content of a file, and a file holding exactly `bytes`, through the standard
// library only, so that tests see the bytes independently of the code under test.
std::string fileBytes(const std::string& name);
void writeFileBytes(const std::string& name, const std::string& bytes);
// The names of what a folder holds, in order: to see that nothing was left beside a file.
std::vector<std::string> namesIn(const std::string& folder);

}  // namespace pasken::test
