// Where fetched element data is kept, and how a kept file is replaced: the platform's part of
// the cache (predict/fetch/posix/, predict/fetch/win32/).
#pragma once

#include <filesystem>
#include <string>

namespace pasken::predict {

// The folder of Pasken's cache: $XDG_CACHE_HOME/pasken, else ~/.cache/pasken, on Linux;
// %LOCALAPPDATA%\pasken on Windows. Raises a cannot-create error when the environment names
// none. The folder itself may not exist yet.
std::filesystem::path cacheFolder();

// Replaces the file `path` (or makes it) with `bytes` so that it is never found half written:
// written to a new file beside it, flushed to disk, renamed over it, and the folder flushed.
// Raises an I/O error naming the file when any of it fails; the file is as it was then.
void replaceCacheFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace pasken::predict
