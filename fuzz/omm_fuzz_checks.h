// What the fuzz targets of the OMM readers check of every reading: the reader fails only with
// a data error that names the file, and every set it gives is in the ranges of an OMM record
// (catalogue numbers of up to nine digits, epochs of years 0000 to 9999, a mean motion above
// 0 and below 100 revolutions a day).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/element_set_checks.h"
#include "fuzz/fuzz_check.h"
#include "predict/errors/report_error.h"

namespace pasken::fuzz {

inline const std::string ommFileName = "elements.omm";

// What reading a text gives: its sets, or the message of the data error.
struct OmmReading {
  std::vector<OrbitalElements> sets;
  std::optional<std::string> error;
};

template <typename Reader>
OmmReading readOmm(Reader reader, std::string_view text) {
  OmmReading reading;
  try {
    reading.sets = reader(text, ommFileName);
  } catch (const predict::ReportError& error) {
    check(error.status() == predict::ExitStatus::dataError,
          "a bad record is a data error, nothing else");
    check(std::string_view(error.what()).starts_with(ommFileName + ":"), "an error names the file");
    reading.error = error.what();
    return reading;
  }
  check(!reading.sets.empty(), "a text read without error has a set");
  for (const OrbitalElements& set : reading.sets) {
    checkSet(set, 999999999, 0, 9999);
    check(set.meanMotionRevPerDay > 0 && set.meanMotionRevPerDay < 100,
          "the mean motion is within 0 to 100");
  }
  return reading;
}

inline bool sameReading(const OmmReading& a, const OmmReading& b) {
  return a.error.has_value() == b.error.has_value() && sameSets(a.sets, b.sets);
}

}  // namespace pasken::fuzz
