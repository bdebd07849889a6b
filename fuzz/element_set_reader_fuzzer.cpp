// The two-line element set reader over arbitrary files. Element sets come from downloads, so
// beyond not crashing the reader must keep its rules: it fails only with a data error whose
// message names the file (and a line of it); every set it gives has its fields inside their
// ranges and a name; line ends in CR LF instead of LF, blank lines between the sets and blanks
// after the last column change nothing; and a file read twice over gives its sets twice.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/element_set_checks.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/line_variations.h"
#include "predict/errors/report_error.h"
#include "predict/inputs/element_set_reader.h"
#include "predict/propagator/orbital_elements.h"

namespace pasken::fuzz {
namespace {

using predict::OrbitalElements;

const std::string fileName = "sets.tle";

// What reading a file gives: its sets, or the message of the data error.
struct Reading {
  std::vector<OrbitalElements> sets;
  std::optional<std::string> error;
};

Reading readSets(std::string_view text) {
  try {
    return {predict::readElementSets(text, fileName), {}};
  } catch (const predict::ReportError& error) {
    check(error.status() == predict::ExitStatus::dataError,
          "a bad element set is a data error, nothing else");
    return {{}, error.what()};
  }
}

// A text of plain lines: no CR, no byte-order mark, no line of blanks only, and no blank or
// tab at a line's end, where the variations below would make a line something else.
bool isPlainText(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) return false;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t newline = text.find('\n', start);
    const std::size_t stop = newline == std::string_view::npos ? text.size() : newline;
    const std::string_view line = text.substr(start, stop - start);
    if (line.find('\r') != std::string_view::npos) return false;
    if (!line.empty() && (line.back() == ' ' || line.back() == '\t')) return false;
    if (newline == std::string_view::npos) break;
    start = newline + 1;
  }
  return true;
}

}  // namespace
}  // namespace pasken::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pasken::fuzz;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Reading reading = readSets(text);
  if (reading.error) {
    check(reading.error->starts_with(fileName + ":"), "an error names the file");
  } else {
    check(!reading.sets.empty(), "a file read without error has a set");
    for (const auto& set : reading.sets) checkSet(set, 339999, 1957, 2056);
  }
  if (!isPlainText(text)) return 0;

  const Reading crlf = readSets(eachLine(text, "", "\r\n"));
  check(crlf.error == reading.error && sameSets(crlf.sets, reading.sets),
        "CR LF line ends read as LF ones");
  // Lines of two bytes or more: a "1" or "2" alone is a name, and with a blank after it the
  // start of an element line.
  const Reading padded = readSets(eachLine(text, "   ", "\n", 2));
  check(
      padded.error.has_value() == reading.error.has_value() && sameSets(padded.sets, reading.sets),
      "blanks after the last column change no set");
  if (!reading.error) {
    std::string twice(text);
    twice.append("\n\n").append(text);
    const Reading doubled = readSets(twice);
    check(!doubled.error, "a good file read twice over is still good");
    std::vector<OrbitalElements> expected = reading.sets;
    expected.insert(expected.end(), reading.sets.begin(), reading.sets.end());
    check(sameSets(doubled.sets, expected), "a file read twice over gives its sets twice");
  }
  return 0;
}
