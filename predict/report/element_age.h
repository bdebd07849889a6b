// How far an element set's epoch lies from the report's span. SGP4's error grows by kilometres
// a day away from the epoch, so a set far from the span gives passes that are not there: one
// more than two weeks away is named, one more than two months away is left out unless the user
// asks for any age.
#pragma once

#include "predict/propagator/orbital_elements.h"
#include "predict/report/report_layout.h"

namespace pasken::predict {

inline constexpr double namedAgeDays = 14;
inline constexpr double leftOutAgeDays = 60;

// Days from the span to the epoch: negative when the epoch lies before the span's start,
// positive when it lies after the span's end, 0 within the span.
double epochDaysFromSpan(const OrbitalElements& elements, const ReportSpan& span);

}  // namespace pasken::predict
