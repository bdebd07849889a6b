// Flushing the folder that holds a file, for the changes that live in the folder rather than
// in the file (a rename), which the system may otherwise keep in memory for a while.
#pragma once

#include <string>

namespace pasken {

// The folder that holds `path`: "." for a name without one.
std::string folderOf(const std::string& path);

// The reason (an errno value) when the folder holding `path` could not be flushed, else 0. A
// folder that this user may not read cannot be opened to be flushed, and some file systems
// flush no folder (EINVAL): the system then writes the folder's changes when it writes the
// folder, and that is no failure.
int folderFlushError(const std::string& path);

}  // namespace pasken
