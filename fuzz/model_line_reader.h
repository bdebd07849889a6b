// The line rules of the file channels, applied to the bytes of a file one after another, as
// the fuzz targets' own account of what a reading must give: CR or CR LF ends a line, a lone LF
// stays in it, NUL is dropped, a 0x1A that is the file's last byte ends the last line, and a
// line over 32,767 bytes is an error.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "channels/files/file_channels.h"

namespace pasken::fuzz {

class ModelLineReader {
 public:
  explicit ModelLineReader(std::string_view bytes) : bytes_(bytes) {}

  bool nothingLeft() const { return position_ >= bytes_.size(); }
  // The end-of-file test: nothing left, or only a last 0x1A.
  bool atEnd() const {
    const std::size_t left = bytes_.size() - position_;
    return left == 0 || (left == 1 && bytes_[position_] == endOfFileMark);
  }

  // The next line; nothing when it grows beyond the longest line. Only when something is left.
  std::optional<std::string> readLine() {
    std::string line;
    while (position_ < bytes_.size()) {
      const char byte = bytes_[position_++];
      if (byte == '\r') {
        if (position_ < bytes_.size() && bytes_[position_] == '\n') ++position_;
        return line;
      }
      if (byte == '\0') continue;
      if (byte == endOfFileMark && position_ == bytes_.size()) return line;
      line += byte;
      if (line.size() > longestLine) return std::nullopt;
    }
    return line;
  }

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;
};

}  // namespace pasken::fuzz
