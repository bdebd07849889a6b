// The new file that the atomic file write creates beside the file it replaces, as both
// platforms create it: "PATH.PID.N.tmp" with the first N from 0 whose name is free, so that
// runs side by side and new files that a run cut short left behind never meet.
#pragma once

#include <cerrno>
#include <string>

namespace pasken {

// Creates the new file beside `path` with `createExclusively` (a C runtime open with O_EXCL:
// the descriptor, or -1 with errno set) and gives its descriptor, its name in `newFile`; -1
// with errno when the system refuses, or when 101 names are taken (EEXIST).
template <class CreateExclusively>
int createNewFileBeside(const std::string& path, int processId, std::string& newFile,
                        CreateExclusively createExclusively) {
  for (int attempt = 0; attempt <= 100; ++attempt) {
    newFile = path + "." + std::to_string(processId) + "." + std::to_string(attempt) + ".tmp";
    const int descriptor = createExclusively(newFile);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
}

}  // namespace pasken
