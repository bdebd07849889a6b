#include "predict/report/timetable_fit.h"

#include <algorithm>
#include <functional>

#include "predict/report/report_layout.h"

namespace pasken::predict {

std::size_t passCount(const std::vector<SatelliteSection>& sections) {
  std::size_t count = 0;
  for (const SatelliteSection& section : sections) count += section.passes.size();
  return count;
}

long lowestFittingElevation(const std::vector<SatelliteSection>& sections) {
  std::vector<long> elevations;
  for (const SatelliteSection& section : sections) {
    for (const PassEvents& pass : section.passes) {
      elevations.push_back(reportedElevation(pass.tca));
    }
  }
  if (elevations.size() <= timetablePasses) return 0;
  // Highest first: the pass after the first `timetablePasses` must fall below the answer, and
  // with it every pass as low as it; every pass above it may stay.
  std::nth_element(elevations.begin(), elevations.begin() + timetablePasses, elevations.end(),
                   std::greater<long>());
  return elevations[timetablePasses] + 1;
}

}  // namespace pasken::predict
