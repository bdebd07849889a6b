// Input files as pasken-report reads them: the whole file, cut into lines at LF or CR LF.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pasken::predict {

// The input file name that stands for standard input.
inline constexpr std::string_view standardInputName = "-";

// The bytes of the file at `path` up to a 0x1A that only line ends follow, the end of a file
// of old DOS programs; raises a no-input error naming it when it cannot be read.
std::string readInputFile(const std::string& path);

// How messages name the input file `path`: "standard input" for "-".
std::string inputFileName(const std::string& path);

// `bytes` without a 0x1A end-of-file mark that only line ends and further marks follow.
std::string withoutEndOfFileMark(std::string bytes);

// The lines of `text` without their ends (LF or CR LF); a UTF-8 byte-order mark at the start
// is dropped, and so is a last empty line after the final line end.
std::vector<std::string_view> linesOf(std::string_view text);

// `text` without blanks, tabs and CRs at either end.
std::string_view trimmed(std::string_view text);

// The number written in `text` in the C locale's form ("35.68", "-5", "+9.5"); nothing for
// any other text, blanks included.
std::optional<double> decimalValue(std::string_view text);

}  // namespace pasken::predict
