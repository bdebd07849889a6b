/*
 * Turns a record's texts into OrbitalElements, the step shared by the readers of the different
 * encodings. RecordFields looks values up and checks them, putting the record's place before each
 * error. elementsOfOmm first refuses records made on another basis than SGP4's, then reads the
 * required numbers, then the optional revolution number and name. The first failure raises, so no
 * partly filled elements are returned.
 */
#include "predict/inputs/omm_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "predict/errors/report_error.h"
#include "predict/inputs/input_text.h"
#include "predict/time/iso_time.h"

namespace pasken::predict {

namespace {

// Kept by hand beside elementsOfOmm: a keyword newly read there belongs here too, or the JSON
// reader will skip a value of the wrong kind instead of refusing it. The array size must match the
// list, as a larger one would leave empty entries that match an empty keyword.
constexpr std::array<std::string_view, 21> keywords = {
    "OBJECT_NAME",     "OBJECT_ID",           "EPOCH",
    "MEAN_MOTION",     "ECCENTRICITY",        "INCLINATION",
    "RA_OF_ASC_NODE",  "ARG_OF_PERICENTER",   "MEAN_ANOMALY",
    "EPHEMERIS_TYPE",  "CLASSIFICATION_TYPE", "NORAD_CAT_ID",
    "ELEMENT_SET_NO",  "REV_AT_EPOCH",        "BSTAR",
    "MEAN_MOTION_DOT", "MEAN_MOTION_DDOT",    "MEAN_ELEMENT_THEORY",
    "REF_FRAME",       "TIME_SYSTEM",         "CENTER_NAME",
};

// The largest catalogue number: nine digits.
constexpr long long largestCatalogNumber = 999999999;

// Holds a reference to the record, and find and text return pointers and references into it, so
// the record must outlive both this object and those results.
class RecordFields {
 public:
  explicit RecordFields(const OmmRecord& record) : record_(record) {}

  [[noreturn]] void fail(const std::string& message) const {
    throw ReportError(ExitStatus::dataError, record_.where + ": " + message);
  }

  // The match is exact in letter case, and when a keyword is repeated the first value counts.
  const std::string* find(std::string_view keyword) const {
    for (const auto& [key, value] : record_.fields) {
      if (key == keyword) return &value;
    }
    return nullptr;
  }

  // For a required keyword: an empty value, such as an empty CSV cell, is treated like a missing
  // one.
  const std::string& text(std::string_view keyword) const {
    const std::string* value = find(keyword);
    if (value == nullptr || value->empty()) fail("no " + std::string(keyword) + " in the record");
    return *value;
  }

  double number(std::string_view keyword) const {
    const std::string& value = text(keyword);
    const auto number = decimalValue(value);
    if (!number) notNumber(keyword, value);
    return *number;
  }

  // A number that must lie in [low, high] (or [low, high) when `highIncluded` is false).
  double numberWithin(std::string_view keyword, double low, double high,
                      bool highIncluded = true) const {
    // With 0, 1 and highIncluded false, an eccentricity of 0.999 passes and 1 is refused; with the
    // default, an inclination of 180 passes.
    const double value = number(keyword);
    if (value < low || value > high || (!highIncluded && value == high)) {
      fail(std::string(keyword) + " " + text(keyword) + " is outside " + shown(low) + " to " +
           shown(high));
    }
    return value;
  }

  // A whole number of at most nine digits, with or without a fraction of zeros ("25544",
  // "25544.0": some encoders write every number as a real one).
  long long whole(std::string_view keyword) const {
    const std::string& value = text(keyword);
    const auto number = decimalValue(value);
    // 25544.0 equals its floor and passes; 25544.5 does not and is reported as not a number. A
    // negative whole number gets through here and is caught by the range check below.
    if (!number || *number != std::floor(*number)) notNumber(keyword, value);
    if (*number < 0 || *number > largestCatalogNumber) {
      fail(std::string(keyword) + " " + value + " is outside 0 to 999999999");
    }
    // The range check has to come first, since converting a double too large for the integer type
    // is undefined.
    return static_cast<long long>(*number);
  }

  // A keyword that may be missing, but when given must be one of `allowed`.
  void checkOneOf(std::string_view keyword, std::initializer_list<std::string_view> allowed,
                  const std::string& why) const {
    // Uses find rather than text, because text would raise an error for a keyword that is simply
    // missing.
    const std::string* value = find(keyword);
    if (value == nullptr) return;
    if (std::find(allowed.begin(), allowed.end(), *value) == allowed.end()) {
      fail(std::string(keyword) + " " + *value + ": " + why);
    }
  }

 private:
  [[noreturn]] void notNumber(std::string_view keyword, const std::string& value) const {
    fail(std::string(keyword) + " is not a number: \"" + value + "\"");
  }

  // The bounds passed in are whole numbers, so the cast loses nothing and a message reads "0 to
  // 180" rather than "0.000000 to 180.000000".
  static std::string shown(double value) { return std::to_string(static_cast<int>(value)); }

  const OmmRecord& record_;
};

}  // namespace

bool isOmmKeyword(std::string_view keyword) {
  return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

OrbitalElements elementsOfOmm(const OmmRecord& record) {
  const RecordFields fields(record);
  // These checks run before any number is read, so a record of another theory or frame is refused
  // for that reason. A record that leaves the keywords out is taken to be SGP4's.
  fields.checkOneOf("MEAN_ELEMENT_THEORY", {"SGP4", "SGP/SGP4"},
                    "the elements are not SGP4's mean elements");
  fields.checkOneOf("EPHEMERIS_TYPE", {"0", "2"}, "the elements are not SGP4's mean elements");
  fields.checkOneOf("REF_FRAME", {"TEME"}, "the elements are not in SGP4's frame (TEME)");
  fields.checkOneOf("TIME_SYSTEM", {"UTC"}, "the epoch is not in UTC");
  fields.checkOneOf("CENTER_NAME", {"EARTH"}, "the orbit is not about the Earth");

  OrbitalElements elements;
  const long long catalogNumber = fields.whole("NORAD_CAT_ID");
  // whole allows at most 999999999, which fits a 32-bit int (up to 2147483647).
  elements.catalogNumber = static_cast<int>(catalogNumber);
  const std::string& epoch = fields.text("EPOCH");
  const auto julianDate = julianDateOfIsoTime(epoch);
  if (!julianDate) fields.fail("EPOCH is not an ISO 8601 time: \"" + epoch + "\"");
  elements.epochJulianDate = *julianDate;
  elements.meanMotionRevPerDay = fields.number("MEAN_MOTION");
  // Both ends are excluded here, while numberWithin always includes its low end. Written as a
  // negated condition, the test also refuses a NaN, for which every comparison is false.
  if (!(elements.meanMotionRevPerDay > 0 && elements.meanMotionRevPerDay < 100)) {
    fields.fail("MEAN_MOTION " + fields.text("MEAN_MOTION") + " is outside 0 to 100");
  }
  elements.eccentricity = fields.numberWithin("ECCENTRICITY", 0, 1, false);
  elements.inclinationDeg = fields.numberWithin("INCLINATION", 0, 180);
  elements.rightAscensionDeg = fields.numberWithin("RA_OF_ASC_NODE", 0, 360);
  elements.argumentOfPerigeeDeg = fields.numberWithin("ARG_OF_PERICENTER", 0, 360);
  elements.meanAnomalyDeg = fields.numberWithin("MEAN_ANOMALY", 0, 360);
  elements.bstar = fields.number("BSTAR");
  elements.meanMotionDot = fields.number("MEAN_MOTION_DOT");
  elements.meanMotionDDot = fields.number("MEAN_MOTION_DDOT");
  // Optional: without it the field keeps the value OrbitalElements gives it.
  if (fields.find("REV_AT_EPOCH") != nullptr) {
    elements.revolutionNumberAtEpoch = static_cast<int>(fields.whole("REV_AT_EPOCH"));
  }
  const std::string* name = fields.find("OBJECT_NAME");
  // A missing name and a blank one both become an empty view, and the catalogue number then serves
  // as the name, for example "25544".
  const std::string_view trimmedName = name == nullptr ? std::string_view() : trimmed(*name);
  elements.name = trimmedName.empty() ? std::to_string(catalogNumber) : std::string(trimmedName);
  elements.nameWhere = record.where;
  return elements;
}

}  // namespace pasken::predict
