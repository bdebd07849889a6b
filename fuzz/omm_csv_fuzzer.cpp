// The OMM reader for CSV over arbitrary texts. Beyond the checks of every OMM reading
// (omm_fuzz_checks.h): for a text without quotes or CRs, CR LF line ends read as LF ones, and
// a column more at the end of every line, unknown to OMM, changes no set.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/omm_fuzz_checks.h"
#include "predict/inputs/omm_csv_reader.h"

namespace pasken::fuzz {
namespace {

// Each line of `text` with `after` before its end and `end` for its LF; empty lines kept.
std::string eachLine(std::string_view text, std::string_view after, std::string_view end) {
  std::string result;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t newline = text.find('\n', start);
    const std::size_t stop = newline == std::string_view::npos ? text.size() : newline;
    result.append(text.substr(start, stop - start));
    if (stop > start) result.append(after);
    if (newline != std::string_view::npos) result.append(end);
    start = stop + 1;
  }
  return result;
}

}  // namespace
}  // namespace pasken::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pasken::fuzz;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const OmmReading reading = readOmm(pasken::predict::readOmmCsv, text);
  if (text.find_first_of("\"\r") != std::string_view::npos) return 0;
  const OmmReading crlf = readOmm(pasken::predict::readOmmCsv, eachLine(text, "", "\r\n"));
  check(crlf.error == reading.error && sameSets(crlf.sets, reading.sets),
        "CR LF line ends read as LF ones");
  const OmmReading wider = readOmm(pasken::predict::readOmmCsv, eachLine(text, ",X_COLUMN", "\n"));
  check(sameReading(wider, reading), "a column unknown to OMM changes nothing");
  return 0;
}
