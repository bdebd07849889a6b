/*
 * Joins the lines that ReportLayout makes into one string, adding the line ends here and nowhere
 * else, with sections and passes in the order given.
 */
#include "predict/report/pass_report.h"

namespace pasken::predict {

namespace {

void appendLine(std::string& report, const std::string& line) {
  report += line;
  report += "\r\n";
}

}  // namespace

std::string composePassReport(const ReportLayout& layout,
                              const std::vector<SatelliteSection>& sections) {
  std::string report;
  appendLine(report, layout.firstLine());
  bool first = true;
  for (const SatelliteSection& section : sections) {
    // A section with passes already ends in an empty line, so two stand before the next heading;
    // after one without passes there is one.
    if (!first) appendLine(report, "");
    first = false;
    for (const std::string& line : layout.headingLines(section.name)) appendLine(report, line);
    for (const PassEvents& pass : section.passes) {
      appendLine(report, layout.eventLine("AOS", pass.aos));
      appendLine(report, layout.eventLine("TCA", pass.tca));
      appendLine(report, layout.eventLine("LOS", pass.los));
      appendLine(report, "");
    }
  }
  return report;
}

}  // namespace pasken::predict
