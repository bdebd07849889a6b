// A folder of the fuzzing process for the files a target reads and writes, on a memory file
// system where there is one; removed when the process ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace pasken::fuzz {

inline const std::filesystem::path& scratchFolder() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path sharedMemory = "/dev/shm";
    const std::filesystem::path base = std::filesystem::is_directory(sharedMemory)
                                           ? sharedMemory
                                           : std::filesystem::temp_directory_path();
    std::filesystem::path made = base / ("pasken-fuzz-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(made);
    std::atexit([] { std::filesystem::remove_all(scratchFolder()); });
    return made;
  }();
  return folder;
}

// Writes `bytes` as the file `name` of the scratch folder; returns its full path.
inline std::string writeScratchFile(std::string_view name, std::string_view bytes) {
  const std::filesystem::path file = scratchFolder() / name;
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file.string();
}

inline std::string scratchFileBytes(std::string_view name) {
  std::ifstream stream(scratchFolder() / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

}  // namespace pasken::fuzz
