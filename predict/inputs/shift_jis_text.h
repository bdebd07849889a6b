// Names as the report holds them: Shift_JIS, converted from the character set they come in
// (UTF-8 in files, the locale's on the command line), refused when a character has no
// Shift_JIS form.
#pragma once

#include <string>
#include <string_view>

#include "predict/errors/report_error.h"

namespace pasken::predict {

// The character set of the files pasken-report reads.
inline const std::string fileCharset = "UTF-8";

// `text`, in `charset`, in Shift_JIS. Raises `status` with "`what`: ..." when some character
// cannot be held.
std::string shiftJisOf(std::string_view text, const std::string& charset, ExitStatus status,
                       const std::string& what);

}  // namespace pasken::predict
