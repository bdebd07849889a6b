// The OMM reader for KVN over arbitrary texts. Beyond the checks of every OMM reading
// (omm_fuzz_checks.h): for a text without CRs, CR LF line ends read as LF ones; and a COMMENT
// line after every line that ends changes no set.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/line_variations.h"
#include "fuzz/omm_fuzz_checks.h"
#include "predict/inputs/omm_kvn_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pasken::fuzz;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const OmmReading reading = readOmm(pasken::predict::readOmmKvn, text);
  const OmmReading commented =
      readOmm(pasken::predict::readOmmKvn, eachLine(text, "", "\nCOMMENT between the lines\n"));
  check(sameReading(commented, reading), "COMMENT lines change nothing");
  if (text.find('\r') != std::string_view::npos) return 0;
  const OmmReading crlf = readOmm(pasken::predict::readOmmKvn, eachLine(text, "", "\r\n"));
  check(crlf.error == reading.error && sameSets(crlf.sets, reading.sets),
        "CR LF line ends read as LF ones");
  return 0;
}
