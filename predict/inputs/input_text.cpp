/*
 * Reads whole files into memory and gives the text readers their common tools: cutting into lines,
 * trimming, and strict conversion of decimal numbers. linesOf and trimmed return views into the
 * text they are given, so that text must outlive their results.
 */
#include "predict/inputs/input_text.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "predict/errors/report_error.h"

namespace pasken::predict {

std::string readInputFile(const std::string& path) {
  std::error_code error;
  // On some systems a folder can be opened and fails only when read. An error of this test itself
  // is ignored, since fopen then reports the cause.
  if (std::filesystem::is_directory(path, error)) {
    throw ReportError(ExitStatus::noInput, "cannot read " + path + ": it is a folder");
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    throw ReportError(ExitStatus::noInput, "cannot read " + path + ": " + std::strerror(errno));
  }
  std::string bytes;
  char buffer[65536];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, count);
  const bool failed = std::ferror(file) != 0;
  // Saved at once, because fclose may change errno.
  const int readError = errno;
  std::fclose(file);
  if (failed) {
    throw ReportError(ExitStatus::noInput, "cannot read " + path + ": " + std::strerror(readError));
  }
  return withoutEndOfFileMark(std::move(bytes));
}

std::string inputFileName(const std::string& path) {
  return path == standardInputName ? "standard input" : path;
}

std::string withoutEndOfFileMark(std::string bytes) {
  const auto mark = bytes.find('\x1A');
  // "A", LF, 0x1A, CR, LF is cut to "A", LF. A mark with other bytes after it is left in place as
  // data.
  if (mark != std::string::npos && bytes.find_first_not_of("\x1A\r\n", mark) == std::string::npos) {
    bytes.erase(mark);
  }
  return bytes;
}

std::vector<std::string_view> linesOf(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    // The last line had no line end. A text that does end in LF leaves the loop by its condition,
    // without an extra empty line.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::optional<double> decimalValue(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Stopping before the end means that something other than the number follows, as in "35.68 m".
  if (error != std::errc() || end != text.data() + text.size()) return {};
  // from_chars also reads the words "nan" and "inf"; NaN is the one value not equal to itself.
  if (!(value == value) || value > 1e300 || value < -1e300) return {};  // nan, inf
  return value;
}

}  // namespace pasken::predict
