// Pass reports made up for a test, in the layout of the tracking program, and the timetable
// that the rules of the timetable give for them, worked out here from the passes themselves.
#pragma once

#include <string>
#include <vector>

namespace pasken::test {

// One pass: its AOS, with the TCA 4 and the LOS 9 minutes later, in January 2018.
struct GeneratedPass {
  int aosMinute = 0;  // minutes from 2018/01/01 00:00
  int second = 0;
  int azimuthChoice = 0;  // picks the three azimuths from the compass table below
  int maximumElevation = 0;
};

struct GeneratedSection {
  std::string nameLine;  // the name line's text from byte 9
  std::vector<GeneratedPass> passes;
};

struct ReportShape {
  bool fourDigitYears = false;
  bool emptyLineBeforeHeadings = true;
  bool lastSeparatorLine = true;
};

// The row the timetable must show for a pass of a satellite, in Shift_JIS.
std::string expectedRow(const std::string& nameLine, const GeneratedPass& pass);

std::string generatedReport(const std::string& firstLine,
                            const std::vector<GeneratedSection>& sections, ReportShape shape = {});

// The rows of the passes kept at `threshold`, in the order of their AOS; passes that begin at
// the same second keep the order of the report.
std::vector<std::string> expectedRows(const std::vector<GeneratedSection>& sections,
                                      double threshold, std::size_t limit = 1024);

// Passes spread over `satellites` sections, listed per satellite in time order, so that the
// timetable interleaves the satellites: pass n of the whole timetable belongs to satellite
// n % satellites and begins 37 minutes after pass n - 1.
std::vector<GeneratedSection> interleavedSections(int passCount, int satellites);

}  // namespace pasken::test
