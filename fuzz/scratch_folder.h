// A folder of the fuzzing process for the files a target reads and writes, on a memory file
// system where there is one (or below $PASKEN_FUZZ_SCRATCH); removed when the process ends.
// libFuzzer may end a run without the exit handlers, so scripts/fuzz removes what is left.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace pasken::fuzz {

inline const std::filesystem::path& scratchFolder();

// A target may work inside the folder, and Windows removes no folder that is a process's
// current one. What cannot be removed is left to scripts/fuzz; an exit handler must not throw.
inline void removeScratchFolder() {
  std::error_code ignored;
  const std::filesystem::path& folder = scratchFolder();
  if (std::filesystem::equivalent(std::filesystem::current_path(ignored), folder, ignored)) {
    std::filesystem::current_path(folder.parent_path(), ignored);
  }
  std::filesystem::remove_all(folder, ignored);
}

inline const std::filesystem::path& scratchFolder() {
  // Never destroyed: the exit handler that removes the folder runs after the destructors of
  // statics made before it was registered, and still needs the folder's name.
  static const std::filesystem::path& folder = *[] {
    const char* chosen = std::getenv("PASKEN_FUZZ_SCRATCH");
    const std::filesystem::path sharedMemory = "/dev/shm";
    const std::filesystem::path base = chosen != nullptr ? chosen
                                       : std::filesystem::is_directory(sharedMemory)
                                           ? sharedMemory
                                           : std::filesystem::temp_directory_path();
    auto* made =
        new std::filesystem::path(base / ("pasken-fuzz-" + std::to_string(std::random_device()())));
    std::filesystem::create_directories(*made);
    return made;
  }();
  static const bool removedAtExit = (std::atexit(removeScratchFolder), true);
  (void)removedAtExit;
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
