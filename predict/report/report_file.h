// The report written into place: first to a new file beside it, then renamed over the
// report's name, so that a failed run never leaves half a report; a report that Pasken has
// not read yet (a file that is not empty) is replaced only when asked to.
#pragma once

#include <string>

namespace pasken::predict {

// Raises a cannot-create error when `path` is a file that is not empty and `force` is false,
// or a folder; an I/O error naming the file when writing or renaming fails (the new file is
// removed then).
void writeReportFile(const std::string& path, const std::string& bytes, bool force);

// The same test alone, made before any work is done.
void checkReportMayBeWritten(const std::string& path, bool force);

}  // namespace pasken::predict
