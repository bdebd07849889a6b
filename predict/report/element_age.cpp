/*
 * Compares an epoch with a span in seconds and gives the distance in signed, fractional days: 12
 * hours before the start is -0.5, and either end itself counts as within.
 */
#include "predict/report/element_age.h"

#include "predict/time/civil_time.h"

namespace pasken::predict {

double epochDaysFromSpan(const OrbitalElements& elements, const ReportSpan& span) {
  const double epoch = secondsOfJulianDate(elements.epochJulianDate);
  constexpr double secondsPerDay = 86400;
  if (epoch < static_cast<double>(span.start)) {
    return (epoch - static_cast<double>(span.start)) / secondsPerDay;
  }
  if (epoch > static_cast<double>(span.end)) {
    return (epoch - static_cast<double>(span.end)) / secondsPerDay;
  }
  return 0;
}

}  // namespace pasken::predict
