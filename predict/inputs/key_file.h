// The key files of the common Linux tracking program (its satellite files *.sat and station
// files *.qth): "[Group]" lines, "KEY=value" lines, comments beginning with '#'.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pasken::predict {

class KeyFile {
 public:
  // Reads the file at `path`; raises a no-input error when it cannot be read and a data
  // error naming the line for a line that is none of the above.
  static KeyFile read(const std::string& path);
  static KeyFile parse(std::string_view text, const std::string& fileName);

  // The value of the first `key` in the file, whatever its group (blanks around it dropped);
  // raises a data error naming the file when there is none.
  std::string value(std::string_view key) const;
  // The location of the key, "FILE:LINE", for messages about its value.
  std::string where(std::string_view key) const;
  const std::string& fileName() const { return fileName_; }

 private:
  struct Entry {
    std::string key;
    std::string value;
    std::size_t line;
  };
  const Entry* find(std::string_view key) const;

  std::string fileName_;
  std::vector<Entry> entries_;
};

}  // namespace pasken::predict
