// A file written whole or not at all. The new bytes go to a new file beside it, which is
// flushed to the disk and then renamed over the file's name, and the rename is flushed too;
// whatever fails and whenever the power goes, the file holds either what it held before or
// all of the new bytes, and no new file is left beside it. One implementation per platform.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pasken {

enum class AtomicWriteStep {
  create,   // creating the new file beside the file
  write,    // writing the new file and flushing it to the disk
  replace,  // renaming it over the file, and flushing the rename
};

struct AtomicWriteFailure {
  AtomicWriteStep step;
  std::string path;     // the file to be written
  std::string newFile;  // the new file beside it (empty when it could not be created)
  std::string reason;   // the system's words for what went wrong
};

// Raises the caller's own error for a failure: it does not return.
using RaiseAtomicWriteFailure = std::function<void(const AtomicWriteFailure&)>;

// Puts `bytes` in place as the file `path`, created or replaced. The new file is named
// "PATH.PID.N.tmp", the first such name that is free. A failure removes the new file and then
// calls `raise`; the file `path` is as it was, except after a failed flush of a rename that
// was made.
void writeFileAtomically(const std::string& path, std::string_view bytes,
                         const RaiseAtomicWriteFailure& raise);

}  // namespace pasken
