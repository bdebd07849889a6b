// The report written into place: first to a new file beside it, then renamed over the
// report's name, so that a failed run never leaves half a report. The report is a user's file:
// a symbolic link is followed and its target replaced; any other name that is not a regular
// file (a pipe, a device, a folder) and a read-only report are refused; a report that pasken
// has not read yet (a file that is not empty) is replaced only when asked to, and one that a
// pasken run holds open never.
#pragma once

#include <string>

namespace pasken::predict {

// The file that the report named `path` goes to: `path`, or the end of its symbolic links.
std::string reportTarget(const std::string& path);

// Raises a cannot-create error, naming `path`, when the report may not be written to it (see
// above); an I/O error naming the file when writing or renaming fails (the new file is
// removed then). The test and the replacement are made under a lock, so that of runs started
// together in one folder one replaces the report and the others find it not read yet.
void writeReportFile(const std::string& path, const std::string& bytes, bool force);

// The same tests alone, made before any work is done: a report that a pasken run holds now
// is refused as being read, before it is asked whether it is not read yet.
void checkReportMayBeWritten(const std::string& path, bool force);

}  // namespace pasken::predict
