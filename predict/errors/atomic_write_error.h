// The error of pasken-report for a file that the atomic file write could not put in place.
#pragma once

#include <string>

#include "channels/files/atomic_file_write.h"

namespace pasken::predict {

// Throws the ReportError (an I/O error) for `failure`: the new file beside the file could not
// be created or written, or it could not be renamed over the file, which `notPlaced` then says
// in the caller's words ("cannot put ... in place").
[[noreturn]] void raiseAtomicWriteError(const AtomicWriteFailure& failure,
                                        const std::string& notPlaced);

}  // namespace pasken::predict
