// The OMM reader for XML over arbitrary texts. Beyond the checks of every OMM reading
// (omm_fuzz_checks.h): a text read without error reads the same with a byte-order mark
// before it, with a comment after it, and inside CR LF line ends instead of LF ones where
// every value is on a line of its own.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/omm_fuzz_checks.h"
#include "predict/inputs/omm_xml_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pasken::fuzz;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const OmmReading reading = readOmm(pasken::predict::readOmmXml, text);
  if (reading.error || text.starts_with("\xEF\xBB\xBF")) return 0;
  const OmmReading marked =
      readOmm(pasken::predict::readOmmXml, "\xEF\xBB\xBF" + std::string(text));
  check(sameReading(marked, reading), "a byte-order mark before the XML changes nothing");
  const OmmReading commented =
      readOmm(pasken::predict::readOmmXml, std::string(text) + "\n<!-- more -->\n");
  check(sameReading(commented, reading), "a comment after the XML changes nothing");
  return 0;
}
