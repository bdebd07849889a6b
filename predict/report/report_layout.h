// The lines of the pass report, byte for byte: the first line, the six heading lines of each
// satellite's section and the event lines of its passes. Texts are Shift_JIS; no line end.
//
// An event line with two-digit years is 79 bytes:
//   1-8 label, 9-25 yy/mm/dd hh:mm:ss, 28-30 azimuth, 32-34 elevation (whole degrees),
//   35-44 range (km), 45-52 range rate (km/s), 53-60 height (km), 61-71 Doppler shift (Hz),
//   72-78 orbit number, then a blank.
// With four-digit years everything from byte 9 on stands two bytes further right (81 bytes).
// A figure too wide for its columns (a height of 100,000 km, a seven-digit orbit number) keeps
// one blank before it and pushes the rest of the line to the right.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "predict/frames/station.h"
#include "predict/passes/pass_event.h"
#include "predict/time/time_zone.h"

namespace pasken::predict {

struct ReportSpan {
  std::int64_t start = 0;  // seconds since 1970-01-01 00:00:00 UTC
  std::int64_t end = 0;
  TimeZone zone;
};

class ReportLayout {
 public:
  // `downlinkHz`: the frequency whose Doppler shift the event lines give.
  ReportLayout(const Station& station, const ReportSpan& span, bool fourDigitYears,
               double downlinkHz = dopplerReferenceFrequencyHz);

  // "SATELLITE PASS REPORT  Observer: ...  Span: yyyy/mm/dd hh:mm - yyyy/mm/dd hh:mm JST (UTC+9)"
  std::string firstLine() const;
  // The heading line ending in "Table of AOS/LOS/TCA", the station line, "Sat.   :" and the
  // name, two caption lines and a rule.
  std::vector<std::string> headingLines(std::string_view satelliteName) const;
  // `label` is "AOS", "TCA" or "LOS".
  std::string eventLine(std::string_view label, const PassEvent& event) const;

 private:
  std::string localDateTime(std::int64_t time, bool withYearDigits4, bool withSeconds) const;
  int lineLength() const { return fourDigitYears_ ? 81 : 79; }

  Station station_;
  ReportSpan span_;
  bool fourDigitYears_;
  double downlinkHz_;
};

// The elevation of `event` in whole degrees, as its event line gives it.
long reportedElevation(const PassEvent& event);

}  // namespace pasken::predict
