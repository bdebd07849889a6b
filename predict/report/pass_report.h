// The whole pass report: the first line, then for each satellite its heading and its passes,
// each pass its AOS, TCA and LOS lines and an empty line; an empty line before every heading
// but the first, so that each heading line is the first or second line of a group of four.
// Shift_JIS bytes with CR LF line ends.
#pragma once

#include <string>
#include <vector>

#include "predict/passes/pass_event.h"
#include "predict/report/report_layout.h"

namespace pasken::predict {

struct SatelliteSection {
  std::string name;  // Shift_JIS
  std::vector<PassEvents> passes;
};

std::string composePassReport(const ReportLayout& layout,
                              const std::vector<SatelliteSection>& sections);

}  // namespace pasken::predict
