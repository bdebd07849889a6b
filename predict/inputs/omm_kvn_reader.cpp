/*
 * Groups the KEY = value lines into records: the version keyword opens a record, and each pair,
 * that one included, goes to the newest record. Conversion by elementsOfOmm starts only when all
 * lines are grouped, so a malformed line is reported before a bad value in an earlier message.
 */
#include "predict/inputs/omm_kvn_reader.h"

#include "predict/errors/report_error.h"
#include "predict/inputs/input_text.h"
#include "predict/inputs/omm_record.h"

namespace pasken::predict {

namespace {

constexpr std::string_view versionKeyword = "CCSDS_OMM_VERS";

// A block marker of the form (META_START, COVARIANCE_STOP, ...): a word of capitals and
// underscores ending in _START or _STOP.
bool isBlockMarker(std::string_view line) {
  // The suffix alone is not enough: "OBJECT_NAME = X_STOP" ends like a marker, but its blanks and
  // '=' keep it a value line.
  if (!line.ends_with("_START") && !line.ends_with("_STOP")) return false;
  for (char c : line) {
    if (!((c >= 'A' && c <= 'Z') || c == '_')) return false;
  }
  return true;
}

// The value without the units in brackets after it: "15.5 [rev/day]" is "15.5".
std::string_view withoutUnits(std::string_view value) {
  // Only the last bracket pair is cut, and a value with ']' but no '[' stays as it is.
  if (value.ends_with(']')) {
    const auto open = value.rfind('[');
    if (open != std::string_view::npos) value = trimmed(value.substr(0, open));
  }
  return value;
}

}  // namespace

std::vector<OrbitalElements> readOmmKvn(std::string_view text, const std::string& fileName) {
  const std::vector<std::string_view> lines = linesOf(text);
  std::vector<OmmRecord> records;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const std::string_view line = trimmed(lines[index]);
    const std::string where = fileName + ":" + std::to_string(index + 1);
    if (line.empty() || line.starts_with("COMMENT") || isBlockMarker(line)) continue;
    // Splitting at the first '=' lets a value contain '=' itself. A line without '=' and one with
    // nothing before it both end up with an empty key and the same error.
    const auto equals = line.find('=');
    const std::string_view key =
        equals == std::string_view::npos ? std::string_view() : trimmed(line.substr(0, equals));
    if (key.empty()) {
      throw ReportError(ExitStatus::dataError, where + ": not a KEY = value line");
    }
    // The record's place is the line of its version keyword, so an error in a value names the line
    // where the message begins.
    if (key == versionKeyword) records.push_back({where, {}});
    if (records.empty()) {
      throw ReportError(ExitStatus::dataError,
                        where + ": " + std::string(versionKeyword) + " expected first");
    }
    records.back().fields.emplace_back(std::string(key),
                                       std::string(withoutUnits(trimmed(line.substr(equals + 1)))));
  }
  if (records.empty()) {
    throw ReportError(ExitStatus::dataError, fileName + ": no element set in the file");
  }
  std::vector<OrbitalElements> sets;
  for (const OmmRecord& record : records) sets.push_back(elementsOfOmm(record));
  return sets;
}

}  // namespace pasken::predict
