// Input files as pasken-report reads them: the whole file, cut into lines at LF or CR LF.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pasken::predict {

// The bytes of the file at `path`; raises a no-input error naming it when it cannot be read.
std::string readInputFile(const std::string& path);

// The lines of `text` without their ends (LF or CR LF); a UTF-8 byte-order mark at the start
// is dropped, and so is a last empty line after the final line end.
std::vector<std::string_view> linesOf(std::string_view text);

// `text` without blanks, tabs and CRs at either end.
std::string_view trimmed(std::string_view text);

// The number written in `text` in the C locale's form ("35.68", "-5", "+9.5"); nothing for
// any other text, blanks included.
std::optional<double> decimalValue(std::string_view text);

}  // namespace pasken::predict
