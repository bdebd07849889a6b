/*
 * Checks the path of a pass through the work file: composePassRecord cuts three report lines and a
 * satellite name into segments, writePassRecord stores them as one line, and readPassRecord
 * fetches that line by its number. The segments join to a record of 216 bytes, in which the
 * recordField constants name byte ranges for recordBytes and withRecordBytes. Those ranges are
 * fixed, so they find their fields only while every segment has its full length. The file must be
 * written and its channels closed before records are fetched.
 */
#include "timetable/work_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/report_lines.h"
#include "tests/support/temporary_folder.h"
#include "timetable/pass_ordering.h"

namespace pasken {
namespace {

using namespace test;

// The AOS segment has 74 bytes because it begins with the name of 8; with 71 each for TCA and LOS
// the record has 216.
TEST(ComposePassRecord, CutsTheExamplePassAtItsFixedPositions) {
  const PassRecordSegments pass =
      composePassRecord("SAT-7   ", exampleAosLine(), exampleTcaLine(), exampleLosLine());
  EXPECT_EQ(pass.aos.size(), 74u);
  EXPECT_EQ(pass.tca.size(), 71u);
  EXPECT_EQ(pass.los.size(), 71u);
  EXPECT_EQ(pass.record(), exampleRecord());
  EXPECT_EQ(pass.record().size(), std::size_t(passRecordLength));
  EXPECT_EQ(pass.field(recordField::maximumElevation), " 41");
  // The key is the AOS date and time, from year down to second with two digits each, so comparing
  // keys as text orders passes by time within a century.
  EXPECT_EQ(passKeyText(pass), "020512210345");
}

// The kept label bytes open each segment, after the name in the AOS one: offsets 8, 74 and 145.
TEST(ComposePassRecord, CarriesTheLabelAreasThatTheRecordKeeps) {
  // AOS keeps only byte 8 of its label; TCA and LOS keep bytes 3 to 8.
  std::string aos = exampleAosLine(), tca = exampleTcaLine(), los = exampleLosLine();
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
  // The last 14 bytes are counted back from the end of the line, so a shorter line shifts them
  // instead of losing them.
  EXPECT_EQ(pass.tca.substr(57), tca70.substr(56, 14));
  // With 50 bytes a piece cut at a fixed position runs past the end of the line and keeps 13
  // bytes, while the 14 from the end stay whole: 59 instead of 71.
  const std::string tca50 = exampleTcaLine().substr(0, 50);
  EXPECT_EQ(composePassRecord("SAT-7   ", exampleAosLine(), tca50, exampleLosLine()).tca.size(),
            32u + 13u + 14u);
}

// The fields by name read what the example record holds at the positions the layout gives.
TEST(RecordFields, NameTheExampleRecordsBytes) {
  struct Case {
    const char* name;
    RecordBytes field;
    std::string bytes;
  };
  using namespace recordField;
  // The ranges overlap: a direction is its azimuth and the byte after it, four bytes that a
  // compass name can fill, and a row part spans several fields.
  const Case cases[] = {
      {"satelliteName", satelliteName, "SAT-7   "},
      {"aosYear", aosYear, "02"},
      {"aosMonth", aosMonth, "05"},
      {"aosDay", aosDay, "12"},
      {"aosHour", aosHour, "21"},
      {"aosMinute", aosMinute, "03"},
      {"aosSecond", aosSecond, "45"},
      {"aosAzimuth", aosAzimuth, "123"},
      {"aosDirection", aosDirection, "123 "},
      {"tcaAzimuth", tcaAzimuth, " 67"},
      {"tcaDirection", tcaDirection, " 67 "},
      {"maximumElevation", maximumElevation, " 41"},
      {"losAzimuth", losAzimuth, " 15"},
      {"losDirection", losDirection, " 15 "},
      {"aosRowPart", aosRowPart, "SAT-7    02/05/12 21:03:45  123  "},
      {"tcaRowPart", tcaRowPart, "21:09:10   67  41"},
      {"losRowPart", losRowPart, " 21:14:30   15  "},
  };
  for (const Case& c : cases) EXPECT_EQ(recordBytes(exampleRecord(), c.field), c.bytes) << c.name;
}

// A field that starts inside the record gives the bytes there are, and one that starts beyond its
// end gives empty text, without an error.
TEST(RecordFields, AFieldOfAShortRecordIsCutAtItsEnd) {
  EXPECT_EQ(recordBytes("SAT-7", recordField::satelliteName), "SAT-7");
  EXPECT_EQ(recordBytes("SAT-7", recordField::maximumElevation), "");
}

// A field is replaced in place in a whole record; in a shorter one the bytes kept after it are
// still as many as a whole record has, so they reach further back.
TEST(WithRecordBytes, KeepsTheTailOfAWholeRecord) {
  const std::string record = exampleRecord();
  const std::string named = withRecordBytes(record, recordField::tcaDirection, "NAME");
  EXPECT_EQ(named, record.substr(0, 99) + "NAME" + record.substr(103));
  const std::string shorter = record.substr(4);  // a name of 4 bytes
  // The tail is 216 - 103 = 113 bytes. In this record of 212 it starts at offset 99, so the four
  // bytes under the field reappear after NAME and the result has 216.
  EXPECT_EQ(withRecordBytes(shorter, recordField::tcaDirection, "NAME"),
            shorter.substr(0, 99) + "NAME" + shorter.substr(shorter.size() - 113));
}

TEST(WorkFile, GivesBackEachRecordItsLineAndEntersTheStepsOfTheFetch) {
  TemporaryFolder folder;
  FileChannels files;
  createWorkFile(files);
  const std::string names[] = {"FIRST   ", "SECOND  ", "THIRD   "};
  for (const std::string& name : names) {
    writePassRecord(files,
                    composePassRecord(name, exampleAosLine(), exampleTcaLine(), exampleLosLine()));
  }
  files.closeChannels({});
  // Each record takes 216 bytes and CR LF, and one more byte ends the file.
  EXPECT_EQ(fileBytes("work.dat").size(), 3 * 218u + 1);
  RunningStep running;
  for (int line = 1; line <= 3; ++line) {
    std::vector<int> steps;
    const std::string record =
        readPassRecord(files, line, fileRowSteps, StepEntry(running, &steps));
    EXPECT_EQ(record, names[line - 1] + exampleRecord().substr(8)) << line;
    std::vector<int> expected = {225, 226};
    for (int read = 0; read < line; ++read) expected.insert(expected.end(), {227, 228});
    expected.push_back(229);
    EXPECT_EQ(steps, expected) << line;
  }
  EXPECT_EQ(fileBytes("work.dat").size(), 3 * 218u + 1) << "reading changes nothing";
}

}  // namespace
}  // namespace pasken
