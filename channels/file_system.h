// The operating system's files, as the file channels need them. One implementation per
// platform (channels/posix, channels/win32), chosen by the build. Every failure raises the
// runtime error number that the system's error translates to (see system_errors.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "channels/file_channels.h"

namespace pasken {

class SystemFile {
 public:
  // Opens `name` (resolved against the current folder) with the access, creation rule and
  // sharing of `mode` and `sharing`.
  SystemFile(const std::string& name, FileMode mode, int sharing);
  ~SystemFile();
  SystemFile(const SystemFile&) = delete;
  SystemFile& operator=(const SystemFile&) = delete;

  std::uint64_t size() const;
  // Reads up to `count` bytes at `position`; returns how many were read (0 at the end).
  std::size_t read(std::uint64_t position, char* buffer, std::size_t count);
  void write(std::uint64_t position, const char* bytes, std::size_t count);
  void close();  // raises the translated error if the system refuses; idempotent

 private:
  std::intptr_t handle_;
};

// The full path of a name in the current folder.
std::string fullPathOf(const std::string& name);
// Whether two full paths name the same file (without regard to case on Windows).
bool samePath(const std::string& a, const std::string& b);
// Whether `name` can be found (tested as by opening it without access rights).
bool fileExists(const std::string& name);
// Whether `name` denotes a device rather than a file.
bool namesDevice(const std::string& name);
void removeFile(const std::string& name);

}  // namespace pasken
