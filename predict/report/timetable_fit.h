// Whether pasken can make a timetable of the report: its timetable holds at most 1,024 passes
// of those whose maximum elevation, as the TCA line gives it in whole degrees, is at or above
// the elevation the user answers.
#pragma once

#include <cstddef>
#include <vector>

#include "predict/report/pass_report.h"

namespace pasken::predict {

inline constexpr std::size_t timetablePasses = 1024;

std::size_t passCount(const std::vector<SatelliteSection>& sections);

// The lowest whole elevation answer that keeps at most `timetablePasses` of the passes of
// `sections`: one above the highest elevation of the passes that must go (0 when all fit).
long lowestFittingElevation(const std::vector<SatelliteSection>& sections);

}  // namespace pasken::predict
