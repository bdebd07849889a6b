// The OMM reader for JSON over arbitrary texts. Beyond the checks of every OMM reading
// (omm_fuzz_checks.h): a valid JSON text written again by the JSON library, compact or
// indented, reads the same: refused as before or into the same sets.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/omm_fuzz_checks.h"
#include "predict/inputs/omm_json_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pasken::fuzz;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const OmmReading reading = readOmm(pasken::predict::readOmmJson, text);
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    check(reading.error.has_value(), "a text that is no JSON is refused");
    return 0;
  }
  for (int indent : {-1, 2}) {
    const OmmReading again = readOmm(pasken::predict::readOmmJson, document.dump(indent));
    check(sameReading(again, reading), "the layout of the JSON changes nothing");
  }
  return 0;
}
