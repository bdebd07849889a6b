/*
 * Checks how one pass record becomes a timetable row of 76 bytes, and how the lines at the top of
 * a page are made. compassName turns the text of an azimuth into a direction of four Shift_JIS
 * bytes, and buildTimetableRow sets three such directions among the date, the times and the
 * elevation. Columns are counted in bytes, so expected Japanese text goes through sjis before it
 * is compared or cut. Both functions report numbered steps through a StepEntry, which some tests
 * give a vector to collect them.
 */
#include "timetable/timetable_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/report_lines.h"
#include "tests/support/shift_jis.h"
#include "tests/timetable/recorded_steps.h"

namespace pasken {
namespace {

using namespace test;

// The whole degrees stand on both sides of each bound: 22 is still north and 23 is north-east, as
// the bound is 22.5. Blanks around the digits do not matter, and blank, non-numeric or negative
// text gives north.
TEST(CompassName, NamesEachSectorOpenBelowAndClosedAbove) {
  struct Case {
    const char* azimuth;
    const char* name;
  };
  const Case cases[] = {
      {"0  ", "北  "}, {"   ", "北  "}, {"  0", "北  "}, {"22", "北  "},  {"23", "北東"},
      {" 67", "北東"}, {"68", "東  "},  {"112", "東  "}, {"113", "南東"}, {"157", "南東"},
      {"158", "南  "}, {"180", "南  "}, {"202", "南  "}, {"203", "南西"}, {"247", "南西"},
      {"248", "西  "}, {"292", "西  "}, {"293", "北西"}, {"337", "北西"}, {"338", "北  "},
      {"359", "北  "}, {"360", "北  "}, {"-45", "北  "}, {"abc", "北  "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(compassName(c.azimuth, recordStep), sjis(c.name)) << c.azimuth;
  }
}

// Whole degrees cannot show which side owns a bound; 67.5 itself is still north-east, not east.
TEST(CompassName, BoundsTakeTheSectorBelowThem) {
  EXPECT_EQ(compassName("67.5", recordStep), sjis("北東"));
  EXPECT_EQ(compassName("22.5", recordStep), sjis("北  "));
  EXPECT_EQ(compassName("337.5", recordStep), sjis("北西"));
}

// 180 skips steps 183 to 186, while 0 passes through all of them, since north is what remains when
// no other sector holds. Both finish at 187.
TEST(CompassName, MakesItsTestsInOrderUpToTheOneThatHolds) {
  std::vector<int> steps;
  compassName("180", StepEntry(running, &steps));
  EXPECT_EQ(steps, (std::vector<int>{177, 178, 179, 180, 181, 182, 187}));
  // Steps are appended to the vector, so the first call's must go before the second is compared.
  steps.clear();
  compassName("0", StepEntry(running, &steps));
  EXPECT_EQ(steps, (std::vector<int>{177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187}));
}

TEST(BuildTimetableRow, GivesTheExampleRowByteForByte) {
  const TimetableRow row = buildTimetableRow(exampleRecord(), printerRowSteps, recordStep);
  const std::string expected = std::string(7, ' ') + "SAT-7   " + " " + "02/05/12" + " " +
                               "21:03:45" + "  " + sjis("南東") + " " + "21:09:10" + "  " +
                               sjis("北東") + " 41" + "    " + "21:14:30" + "  " + sjis("北  ") +
                               " ";
  EXPECT_EQ(row.text(), expected);
  EXPECT_EQ(row.text().size(), 76u);
  // The three parts split the row without gap or overlap: 40 + 17 + 19 = 76 bytes.
  EXPECT_EQ(row.aosPart, expected.substr(0, 40));
  EXPECT_EQ(row.tcaPart, expected.substr(40, 17));
  EXPECT_EQ(row.losPart, expected.substr(57));
}

TEST(BuildTimetableRow, StandsUnderTheHeadingWords) {
  const std::string row = buildTimetableRow(exampleRecord(), printerRowSteps, recordStep).text();
  const std::string heading =
      sjis("       衛星名    日  付  日本時間  方角 日本時間  方角 仰角  日本時間  方角");
  const std::string direction = sjis("方角");
  // Columns count from 1 and substr from 0, so column 36 is offset 35.
  for (int column : {36, 51, 72}) {
    EXPECT_EQ(heading.substr(column - 1, 4), direction) << column;
  }
  EXPECT_EQ(row.substr(35, 4), sjis("南東"));
  EXPECT_EQ(row.substr(50, 4), sjis("北東"));
  EXPECT_EQ(row.substr(71, 4), sjis("北  "));
  EXPECT_EQ(heading.substr(55, 4), sjis("仰角"));
  // The elevation takes three bytes from offset 54, one before its heading, so the digits of 41
  // begin right under the heading at 55.
  EXPECT_EQ(row.substr(54, 3), " 41");
}

// Every compass name is as wide as the column it fills: whatever the directions of a pass,
// the times, the elevation and the directions after them stay under their headings.
TEST(BuildTimetableRow, EveryCompassNameKeepsTheColumnsAfterIt) {
  const struct {
    const char* azimuth;
    const char* name;
  } directions[] = {{"  0", "北  "}, {" 45", "北東"}, {" 90", "東  "}, {"135", "南東"},
                    {"180", "南  "}, {"225", "南西"}, {"270", "西  "}, {"315", "北西"}};
  for (const auto& direction : directions) {
    SCOPED_TRACE(direction.azimuth);
    // Three bytes replace three, so the fields behind each azimuth stay at their offsets.
    std::string record = exampleRecord();
    // The azimuth fields of the AOS, the TCA and the LOS, from bytes 29, 100 and 171.
    for (std::size_t azimuthField : {28, 99, 170})
      record.replace(azimuthField, 3, direction.azimuth);
    const std::string row = buildTimetableRow(record, printerRowSteps, recordStep).text();
    EXPECT_EQ(row.size(), 76u);
    EXPECT_EQ(row.substr(25, 8), "21:03:45");
    EXPECT_EQ(row.substr(35, 4), sjis(direction.name));
    EXPECT_EQ(row.substr(40, 8), "21:09:10");
    EXPECT_EQ(row.substr(50, 4), sjis(direction.name));
    EXPECT_EQ(row.substr(54, 3), " 41");
    EXPECT_EQ(row.substr(61, 8), "21:14:30");
    EXPECT_EQ(row.substr(71, 4), sjis(direction.name));
  }
}

TEST(BuildTimetableRow, EntersTheStepsOfItsSink) {
  std::vector<int> steps;
  buildTimetableRow(exampleRecord(), fileRowSteps, StepEntry(running, &steps));
  std::erase_if(steps, [](int step) { return step >= 177 && step <= 187; });  // compassName's
  std::vector<int> expected;
  for (int step = 244; step <= 255; ++step) expected.push_back(step);
  EXPECT_EQ(steps, expected);
}

TEST(PageLines, CarryThePageNumber) {
  EXPECT_EQ(firstPageLine("TITLE"), "TITLE - 1 -");
  EXPECT_EQ(firstPageLine(""), " - 1 -");
  // The later line ends at its dash, byte 74; the page number is not part of this text.
  EXPECT_EQ(laterPageLineStart(), std::string(73, ' ') + "-");
}

}  // namespace
}  // namespace pasken
