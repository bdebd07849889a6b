// The report's layout, byte for byte against the realistic reports: every line of them is
// made again from the figures it shows.
#include "predict/report/pass_report.h"

#include <gtest/gtest.h>

#include "predict/time/civil_time.h"
#include "tests/predict/fixture_reports.h"
#include "tests/support/case_names.h"
#include "tests/support/temporary_folder.h"

namespace pasken::predict {
namespace {

using test::crLfLines;
using test::fileBytes;
using test::reportData;

// The fixture's altitude is in metres and the station's in kilometres, hence the division.
Station tokyo() {
  return {"Tokyo", {test::tokyoLatitude, test::tokyoLongitude, test::tokyoAltitudeM / 1000}};
}

ReportSpan fixtureSpan(int days) {
  return {test::fixtureStart, test::fixtureStart + days * 86400, TimeZone()};
}

// The days and the form of the year are not read back from the file but handed to the layout, so
// they must match the report that the file holds.
struct FixtureReport {
  const char* file;
  int days;
  bool fourDigitYears;
};

class WholeReport : public ::testing::TestWithParam<FixtureReport> {};

// The figures are parsed out of the expected report and laid out anew, so no orbit is propagated
// here: a failure points to the layout or to the parsing, not to the prediction.
TEST_P(WholeReport, IsMadeAgainByteForByteFromItsFigures) {
  const std::string expected = fileBytes(reportData + "/" + GetParam().file);
  const ReportLayout layout(tokyo(), fixtureSpan(GetParam().days), GetParam().fourDigitYears);
  const std::string report = composePassReport(layout, test::sectionsOfReport(expected));
  ASSERT_EQ(report.size(), expected.size());
  const auto expectedLines = crLfLines(expected);
  const auto lines = crLfLines(report);
  ASSERT_EQ(lines.size(), expectedLines.size());
  // Going line by line makes a failure show the first line that differs instead of two whole
  // reports.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ASSERT_EQ(lines[i], expectedLines[i]) << "line " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, WholeReport,
                         ::testing::Values(FixtureReport{"satinfo-2digit.txt", 2, false},
                                           FixtureReport{"satinfo-4digit.txt", 2, true},
                                           FixtureReport{"satinfo-big.txt", 5, false}),
                         [](const auto& info) { return test::caseName(info.param.file); });

// The negative range rate means that the satellite approaches, which gives a positive Doppler
// shift. The figures carry more digits than the report prints, so that rounding is exercised.
PassEvent sampleEvent() {
  PassEvent event;
  event.time = secondsFromCivil({2018, 1, 21, 3, 44, 46});
  event.azimuthDeg = 225.2;
  event.elevationDeg = 74.4;
  event.rangeKm = 423.94;
  event.rangeRateKmPerS = -0.0596;
  event.heightKm = 407.62;
  event.orbitNumber = 9559;
  return event;
}

TEST(EventLine, RoundsItsFiguresAndKeepsItsColumnsForWideValues) {
  const ReportLayout layout(tokyo(), {0, 86400, TimeZone(0)}, false);
  PassEvent event = sampleEvent();
  EXPECT_EQ(layout.eventLine("TCA", event),
            "TCA     18/01/21 03:44:46  225  74     423.9  -0.060   407.6        +87   9559 ");
  // An azimuth that rounds to 360 is north, 0; a far deep-space satellite keeps the columns.
  event.azimuthDeg = 359.6;
  event.elevationDeg = 0.49;
  // This value lies exactly halfway between two printed figures and is exact in binary; the
  // expected 39871.2 is the tie going to the even digit.
  event.rangeKm = 39871.25;
  event.heightKm = 35786.04;
  // The satellite recedes slowly, so the shift is a small negative fraction of a hertz. It must
  // print as +0, not -0.
  event.rangeRateKmPerS = 0.0002;
  event.orbitNumber = 123456;
  const std::string line = layout.eventLine("AOS", event);
  EXPECT_EQ(line,
            "AOS     18/01/21 03:44:46    0   0   39871.2  +0.000 35786.0         +0 123456 ");
  EXPECT_EQ(line.size(), 79u);
}

// A figure wider than its columns keeps one blank before it, so that the line still reads as
// its figures; the line grows by what the figure overflows.
struct WideFigure {
  const char* what;
  double heightKm;
  long orbitNumber;
  std::string tail;  // from the height on
};

class WideFigures : public ::testing::TestWithParam<WideFigure> {};

TEST_P(WideFigures, KeepABlankBeforeThem) {
  const ReportLayout layout(tokyo(), {0, 86400, TimeZone(0)}, false);
  PassEvent event = sampleEvent();
  event.heightKm = GetParam().heightKm;
  event.orbitNumber = GetParam().orbitNumber;
  const std::string line = layout.eventLine("TCA", event);
  // The first 52 characters stay the same whatever the height and the orbit number: a wide figure
  // pushes only what comes after it.
  EXPECT_EQ(line.substr(0, 52), "TCA     18/01/21 03:44:46  225  74     423.9  -0.060");
  EXPECT_EQ(line.substr(52), GetParam().tail);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WideFigures,
    ::testing::Values(
        WideFigure{"widest that fits", 99999.94, 999999, " 99999.9        +87 999999 "},
        WideFigure{"height of 100000 km", 100000.0, 9559, " 100000.0        +87   9559 "},
        WideFigure{"height of a million km", 1234567.8, 9559, " 1234567.8        +87   9559 "},
        WideFigure{"seven-digit orbit", 407.6, 1234567, "   407.6        +87 1234567 "},
        WideFigure{"negative orbit", 407.6, -123456, "   407.6        +87 -123456 "},
        WideFigure{"small negative orbit", 407.6, -5, "   407.6        +87     -5 "}),
    [](const auto& info) { return test::caseName(info.param.what); });

TEST(EventLine, GivesTheDopplerShiftOfTheDownlinkAsked) {
  const PassEvent event = sampleEvent();  // approaching at 0.0596 km/s
  // The shift is the downlink times 0.0596 / 299792.458. For 437.8 MHz that is 87.04 Hz, printed
  // as +87; the rounded rate of 0.060 would give 87.6 and print +88, so the unrounded rate must be
  // used. The first pair is spelled out because it gives the list its type.
  for (const auto& [downlinkHz, doppler] :
       {std::pair{437.8e6, "       +87"}, {145.9e6, "       +29"}, {10489.55e6, "     +2085"}}) {
    const ReportLayout layout(tokyo(), {0, 86400, TimeZone(0)}, false, downlinkHz);
    EXPECT_EQ(layout.eventLine("TCA", event).substr(60, 11), std::string(" ") + doppler)
        << downlinkHz;
  }
}

// The caption's date part ends where the azimuth's caption begins, whatever the zone's name:
// the caption stays within the rule's bytes, one short of them as in every report.
TEST(Headings, KeepTheirLengthForEveryZone) {
  for (bool fourDigitYears : {false, true}) {
    const std::size_t length = fourDigitYears ? 81 : 79;
    const std::size_t azimuthCaption = fourDigitYears ? 29 : 27;
    // The zone loses its parentheses when the caption would run into the azimuth's. From column 8,
    // "Date/Time (UTC+5:45)" takes 20 characters and ends at 28, past the 27 of the two-digit form
    // but within the 29 of the other. Without them, "Date/Time UTC+12:45" ends exactly at 27.
    for (const auto& [minutes, caption] :
         {std::pair{9 * 60, "Date/Time (JST)"},
          {0, "Date/Time (UTC)"},
          {-8 * 60, "Date/Time (UTC-8)"},
          {10 * 60, "Date/Time (UTC+10)"},
          {5 * 60 + 45, fourDigitYears ? "Date/Time (UTC+5:45)" : "Date/Time UTC+5:45"},
          {-(9 * 60 + 30), fourDigitYears ? "Date/Time (UTC-9:30)" : "Date/Time UTC-9:30"},
          {12 * 60 + 45, fourDigitYears ? "Date/Time (UTC+12:45)" : "Date/Time UTC+12:45"}}) {
      const ReportLayout layout(tokyo(), {0, 86400, TimeZone(minutes)}, fourDigitYears);
      const auto heading = layout.headingLines("AO-7");
      EXPECT_EQ(heading[3].size(), length - 1) << heading[3];
      EXPECT_EQ(heading[3].substr(8, std::string(caption).size()), caption);
      EXPECT_EQ(heading[3].substr(azimuthCaption, 4), " Az ") << heading[3];
      EXPECT_EQ(heading[5].size(), length);
    }
  }
}

TEST(Headings, NameOtherZonesByTheirOffsetAndWestAndSouthByTheirLetters) {
  // This is the local clock reading counted as if it were UTC. Clocks at UTC-8 show it eight hours
  // later, so 8 * 3600 is added wherever an instant is needed.
  const std::int64_t localMidnight = secondsFromCivil({2024, 3, 1, 0, 0, 0});
  // Longitude counted east all the way round: 241.7563 E is 118.2437 W.
  const ReportLayout layout(
      {"Los Angeles", {-34.0522, 241.7563, 89 / 1000.0}},
      {localMidnight + 8 * 3600, localMidnight + 8 * 3600 + 86400, TimeZone(-8 * 60)}, true);
  EXPECT_EQ(layout.firstLine(),
            "SATELLITE PASS REPORT  Observer: Los Angeles 34.0522S 118.2437W 89m  Span: "
            "2024/03/01 00:00 - 2024/03/02 00:00 UTC-8");
  const auto heading = layout.headingLines("AO-7");
  // The size is asserted before the lines are indexed, since reading past the end of the heading
  // would be undefined.
  ASSERT_EQ(heading.size(), 6u);
  EXPECT_EQ(heading[1], "Observer: Los Angeles  34.0522S  118.2437W  89m   Local time: UTC-8");
  EXPECT_EQ(heading[3],
            "Event   Date/Time (UTC-8)     Az  El     Range  R-Rate  Height      Dopp.  Orbit");
  PassEvent event = sampleEvent();
  // The instant is 08:00:59 in UTC, so the expected 00:00:59 shows that event lines use the span's
  // zone.
  event.time = localMidnight + 8 * 3600 + 59;
  EXPECT_EQ(layout.eventLine("LOS", event).substr(0, 29), "LOS     2024/03/01 00:00:59  ");
}

}  // namespace
}  // namespace pasken::predict
