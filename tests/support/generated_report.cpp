/*
 * Builds a pass report and, from the same passes, the timetable rows expected for it.
 * generatedReport writes three event lines for each pass, with azimuths as numbers; expectedRow
 * turns the same pass into one row with compass names. Both sides share compassPointOf, dateOf and
 * timeOf, so a change there alters the input and the expectation together.
 */
#include "tests/support/generated_report.h"

#include <algorithm>

#include "tests/support/report_lines.h"
#include "tests/support/shift_jis.h"

namespace pasken::test {

namespace {

// Azimuths and the compass names the timetable must show for them.
struct CompassPoint {
  int azimuth;
  const char* name;
};
// Each name fills four bytes in Shift_JIS, one character being padded with two blanks, so the
// columns after it stay in place. 350 is there as a second north, from the other side of 0.
constexpr CompassPoint compassPoints[] = {{0, "北  "},   {45, "北東"},  {90, "東  "},
                                          {135, "南東"}, {180, "南  "}, {225, "南西"},
                                          {270, "西  "}, {315, "北西"}, {350, "北  "}};
constexpr int compassPointCount = sizeof(compassPoints) / sizeof(compassPoints[0]);

// Steps three entries on for each event, wrapping at nine: choice 0 gives 0, 135 and 270 degrees,
// choice 8 gives 350, 90 and 225.
const CompassPoint& compassPointOf(const GeneratedPass& pass, int event) {
  return compassPoints[(pass.azimuthChoice + 3 * event) % compassPointCount];
}

std::string twoDigits(int value) {
  return std::string(value < 10 ? "0" : "").append(std::to_string(value));
}

// The number must fit into `width`, since the subtraction is unsigned and would wrap.
std::string rightAligned(int value, int width) {
  std::string text = std::to_string(value);
  return std::string(width - text.size(), ' ') + text;
}

// Minute 1440 gives 18/01/02. The month is fixed, so minutes must stay below 44640, the end of
// January 31.
std::string dateOf(int minute) { return "18/01/" + twoDigits(1 + minute / 1440); }
std::string timeOf(int minute, int second) {
  return twoDigits(minute / 60 % 24) + ":" + twoDigits(minute % 60) + ":" + twoDigits(second);
}

constexpr int minutesAfterAos[] = {0, 4, 9};  // AOS, TCA, LOS
constexpr const char* eventLabels[] = {"AOS     ", "TCA     ", "LOS     "};

// The date is taken from the event's own minute, so a pass with its AOS at minute 1435 has its LOS
// on the next day at 00:04. Only the TCA line carries an elevation other than 0.
std::string eventLine(const GeneratedPass& pass, int event, bool fourDigitYears) {
  const int minute = pass.aosMinute + minutesAfterAos[event];
  const std::string date = (fourDigitYears ? "20" : "") + dateOf(minute);
  const std::string dateAndTime = date + " " + timeOf(minute, pass.second);
  // The two extra digits of the year push every later column, and the end of the line, two bytes
  // to the right.
  const int shift = fourDigitYears ? 2 : 0;
  const std::string azimuth = rightAligned(compassPointOf(pass, event).azimuth, 3);
  const std::string elevation = rightAligned(event == 1 ? pass.maximumElevation : 0, 3);
  return placed(79 + shift, {{1, eventLabels[event]},
                             {9, dateAndTime},
                             {28 + shift, azimuth},
                             {32 + shift, elevation},
                             {38 + shift, "2316.0  -4.146   409.1"},
                             {66 + shift, "+6054   9557"}});
}

}  // namespace

std::string generatedReport(const std::string& firstLine,
                            const std::vector<GeneratedSection>& sections, ReportShape shape) {
  std::vector<std::string> lines = {firstLine};
  for (std::size_t s = 0; s < sections.size(); ++s) {
    if (s > 0 && shape.emptyLineBeforeHeadings) lines.push_back("");
    lines.push_back(std::string(59, ' ') + "Table of AOS/LOS/TCA");
    lines.push_back("Observer: Tokyo  35.6800N  139.7700E  40m   Local time: JST (UTC+9)");
    lines.push_back("Sat.   :" + sections[s].nameLine);
    lines.push_back("Event   Date/Time (JST)     Az  El     Range  R-Rate  Height      Dopp.");
    lines.push_back("        yy/mm/dd hh:mm:ss  deg deg        km    km/s      km         Hz");
    lines.push_back(std::string(79, '-'));
    for (const GeneratedPass& pass : sections[s].passes) {
      for (int event = 0; event < 3; ++event)
        lines.push_back(eventLine(pass, event, shape.fourDigitYears));
      lines.push_back("");
    }
  }
  // Drops the empty line that follows the last pass. This counts on the last section having a
  // pass; without one, the dashed line would be removed.
  if (!shape.lastSeparatorLine) lines.pop_back();
  return joinedWithCrLf(lines);
}

std::string expectedRow(const std::string& nameLine, const GeneratedPass& pass) {
  // Padding comes before the cut, so substr always has eight bytes to take: "ISS" gains five
  // blanks, "SO-50 LONG NAME" becomes "SO-50 LO".
  const std::string name = (nameLine + std::string(8, ' ')).substr(0, 8);
  const int aos = pass.aosMinute;
  return std::string(7, ' ') + name + " " + dateOf(aos) + " " + timeOf(aos, pass.second) + "  " +
         sjis(compassPointOf(pass, 0).name) + " " + timeOf(aos + 4, pass.second) + "  " +
         sjis(compassPointOf(pass, 1).name) + rightAligned(pass.maximumElevation, 3) + "    " +
         timeOf(aos + 9, pass.second) + "  " + sjis(compassPointOf(pass, 2).name) + " ";
}

std::vector<std::string> expectedRows(const std::vector<GeneratedSection>& sections,
                                      double threshold, std::size_t limit) {
  struct Kept {
    std::string aos;
    std::string row;
  };
  std::vector<Kept> kept;
  for (const GeneratedSection& section : sections) {
    for (const GeneratedPass& pass : section.passes) {
      // A pass exactly at the threshold is kept.
      if (pass.maximumElevation < threshold) continue;
      // The sort key has a fixed width with zero-padded fields, as in "18/01/0200:37:07", so
      // comparing the text compares the times.
      kept.push_back({dateOf(pass.aosMinute) + timeOf(pass.aosMinute, pass.second),
                      expectedRow(section.nameLine, pass)});
    }
  }
  // The limit is applied before sorting: it keeps the first passes in the order of the report, not
  // the earliest ones.
  if (kept.size() > limit) kept.resize(limit);
  std::stable_sort(kept.begin(), kept.end(),
                   [](const Kept& a, const Kept& b) { return a.aos < b.aos; });
  std::vector<std::string> rows;
  for (const Kept& k : kept) rows.push_back(k.row);
  return rows;
}

std::vector<GeneratedSection> interleavedSections(int passCount, int satellites) {
  std::vector<GeneratedSection> sections;
  const char* names[] = {"ISS", "AO-91", "FO-29", "SO-50 LONG NAME"};
  // The names repeat from the fifth satellite on.
  for (int s = 0; s < satellites; ++s) sections.push_back({names[s % 4], {}});
  for (int n = 0; n < passCount; ++n) {
    // Pass 9 begins at minute 333 (05:33) and second 3 with elevation 19; elevations run from 10
    // to 89. `satellites` must not be 0 when there are passes. Up to 1207 passes end within
    // January.
    sections[n % satellites].passes.push_back({37 * n, (7 * n) % 60, n, 10 + n % 80});
  }
  return sections;
}

}  // namespace pasken::test
