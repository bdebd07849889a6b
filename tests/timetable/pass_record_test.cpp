/*
 * Checks how the AOS, TCA and LOS lines of one pass are cut at fixed byte positions and joined
 * behind the satellite name. The AOS segment includes the eight-byte name, so the TCA segment
 * begins at offset 74 and the LOS segment at 74 + 71 = 145 of a full record.
 */
#include "timetable/pass_record.h"

#include <gtest/gtest.h>

#include "tests/support/report_lines.h"

namespace pasken {
namespace {

using namespace testing;

TEST(ComposePassRecord, CutsTheExamplePassAtItsFixedPositions) {
  const PassRecordSegments pass =
      composePassRecord("SAT-7   ", exampleAosLine(), exampleTcaLine(), exampleLosLine());
  EXPECT_EQ(pass.aos.size(), 74u);
  EXPECT_EQ(pass.tca.size(), 71u);
  EXPECT_EQ(pass.los.size(), 71u);
  EXPECT_EQ(pass.record(), exampleRecord());
  EXPECT_EQ(maximumElevationText(pass.tca), " 41");
  EXPECT_EQ(passKeyText(pass.aos), "020512210345");
}

TEST(ComposePassRecord, CarriesTheLabelAreasThatTheRecordKeeps) {
  // AOS keeps only byte 8 of its label; TCA and LOS keep bytes 3 to 8.
  std::string aos = exampleAosLine(), tca = exampleTcaLine(), los = exampleLosLine();
  // Each replacement is eight bytes for eight, so the later columns stay where they are.
  aos.replace(0, 8, "AOSxxxx8");
  tca.replace(0, 8, "TCA34567");
  los.replace(0, 8, "LOS34567");
  const std::string record = composePassRecord("SAT-7   ", aos, tca, los).record();
  EXPECT_EQ(record.substr(8, 1), "8");
  EXPECT_EQ(record.substr(74, 6), "A34567");
  EXPECT_EQ(record.substr(145, 6), "S34567");
}

TEST(ComposePassRecord, ShortLinesGiveShorterSegments) {
  const std::string tca70 = exampleTcaLine().substr(0, 70);
  const PassRecordSegments pass =
      composePassRecord("SAT-7   ", exampleAosLine(), tca70, exampleLosLine());
  // The segment keeps its length; its last 14 bytes are line bytes 57 to 70.
  EXPECT_EQ(pass.tca.size(), 71u);
  EXPECT_EQ(pass.tca.substr(57), tca70.substr(56, 14));
  const std::string tca50 = exampleTcaLine().substr(0, 50);
  // The 50-byte line gives 59 bytes instead of 71: the middle piece shrinks, while the last piece
  // still takes 14 bytes.
  EXPECT_EQ(composePassRecord("SAT-7   ", exampleAosLine(), tca50, exampleLosLine()).tca.size(),
            32u + 13u + 14u);
}

}  // namespace
}  // namespace pasken
