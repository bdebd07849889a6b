/*
 * Parses the whole text first, then flattens each object into an OmmRecord of texts, which
 * elementsOfOmm checks and converts. A top-level object is one record, and an array gives one for
 * each element. Numbers are turned back into text so that they pass the same checks as values from
 * the other encodings.
 */
#include "predict/inputs/omm_json_reader.h"

#include <nlohmann/json.hpp>

#include "predict/errors/report_error.h"
#include "predict/inputs/omm_record.h"

namespace pasken::predict {

namespace {

[[noreturn]] void fail(const std::string& where, const std::string& message) {
  throw ReportError(ExitStatus::dataError, where + ": " + message);
}

// nlohmann's messages begin with their own tag ("[json.exception.parse_error.101] parse
// error at line 3, column 5: ..."), which says nothing to a user.
std::string withoutTag(const std::string& message) {
  // A message without the tag is returned whole; otherwise the cut falls after the two characters
  // "] ".
  const auto end = message.find("] ");
  return message.starts_with("[json.exception.") && end != std::string::npos
             ? message.substr(end + 2)
             : message;
}

OmmRecord recordOf(const nlohmann::json& object, const std::string& where) {
  if (!object.is_object()) fail(where, "not an object of OMM keywords");
  OmmRecord record{where, {}};
  for (const auto& [key, value] : object.items()) {
    // A null counts as a keyword not given: harmless for REV_AT_EPOCH, an error from elementsOfOmm
    // for EPOCH.
    if (value.is_null()) continue;
    if (value.is_string()) {
      record.fields.emplace_back(key, value.get<std::string>());
    } else if (value.is_number()) {
      // The dumped text reads back as the same number: 15.5 gives "15.5", and 25544.0 gives
      // "25544.0", which RecordFields::whole accepts.
      record.fields.emplace_back(key, value.dump());
    } else if (isOmmKeyword(key)) {
      // A boolean, array or object is refused only under a known keyword; under another key it is
      // skipped.
      fail(where, key + " is neither a number nor a text");
    }
  }
  return record;
}

}  // namespace

std::vector<OrbitalElements> readOmmJson(std::string_view text, const std::string& fileName) {
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    fail(fileName, "not valid JSON: " + withoutTag(error.what()));
  }
  std::vector<OrbitalElements> sets;
  if (document.is_object()) {
    sets.push_back(elementsOfOmm(recordOf(document, fileName + ": record 1")));
    return sets;
  }
  if (!document.is_array()) fail(fileName, "JSON element data is an array of objects");
  std::size_t number = 0;
  for (const nlohmann::json& element : document) {
    ++number;
    sets.push_back(
        elementsOfOmm(recordOf(element, fileName + ": record " + std::to_string(number))));
  }
  // Reached with no sets only for an empty array, since a bad element has already raised its own
  // error.
  if (sets.empty()) fail(fileName, "no element set in the file");
  return sets;
}

}  // namespace pasken::predict
