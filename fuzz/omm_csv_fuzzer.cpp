// The OMM reader for CSV over arbitrary texts. Beyond the checks of every OMM reading
// (omm_fuzz_checks.h): for a text without quotes or CRs, CR LF line ends read as LF ones, and
// a column more at the end of every line, unknown to OMM, changes no set.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/line_variations.h"
#include "fuzz/omm_fuzz_checks.h"
#include "predict/inputs/omm_csv_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pasken::fuzz;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const OmmReading reading = readOmm(pasken::predict::readOmmCsv, text);
  if (text.find_first_of("\"\r") != std::string_view::npos) return 0;
  const OmmReading crlf = readOmm(pasken::predict::readOmmCsv, eachLine(text, "", "\r\n"));
  check(crlf.error == reading.error && sameSets(crlf.sets, reading.sets),
        "CR LF line ends read as LF ones");
  const OmmReading wider =
      readOmm(pasken::predict::readOmmCsv, eachLine(text, ",X_COLUMN", "\n", 1));
  check(sameReading(wider, reading), "a column unknown to OMM changes nothing");
  return 0;
}
