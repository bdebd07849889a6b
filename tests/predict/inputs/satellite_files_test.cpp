// The files of the common Linux tracking program: its station files (*.qth) and the folder
// of its satellite files (*.sat).
#include <gtest/gtest.h>

#include <filesystem>

#include "predict/errors/report_error.h"
#include "predict/inputs/satellite_folder.h"
#include "predict/inputs/station_file.h"
#include "tests/support/temporary_folder.h"

namespace pasken::predict {
namespace {

using test::writeFileBytes;

// TLE1 is the fifth line here, which the bad-set test below relies on. The keys besides the name
// and the two element lines must not disturb the reading.
const char* const issSat =
    "[Satellite]\n"
    "VERSION=1.1\n"
    "NAME=ISS\n"
    "NICKNAME=ISS\n"
    "TLE1=1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992\n"
    "TLE2=2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614\n"
    "STATUS=0\n";

// The same kind of file with CR LF line ends and without the VERSION, NICKNAME and STATUS keys.
const char* const ao91Sat =
    "[Satellite]\r\n"
    "NAME=AO-91\r\n"
    "TLE1=1 43017U 17073E   18020.28504858  .00001036  00000-0  86507-4 0  9994\r\n"
    "TLE2=2 43017  97.6978 317.6896 0261398  33.3164 328.4197 14.77849542  9264\r\n";

TEST(StationFile, GivesTheLocationAndPlace) {
  test::TemporaryFolder folder;
  writeFileBytes("home.qth",
                 "[QTH]\nDESCRIPTION=my station\nLOCATION=Tokyo\nLAT=35.680000\n"
                 "LON=139.770000\nALT=40\nWX=RJTT\nQTH_TYPE=0\n");
  const Station station = readStationFile("home.qth");
  EXPECT_EQ(station.name, "Tokyo");
  EXPECT_DOUBLE_EQ(station.position.latitudeDeg, 35.68);
  EXPECT_DOUBLE_EQ(station.position.longitudeDeg, 139.77);
  // ALT is in metres and the position in kilometres: 40 becomes 0.04.
  EXPECT_DOUBLE_EQ(station.position.heightKm, 0.04);
}

TEST(StationFile, WithoutALocationIsNamedAfterTheFileAndAJapaneseNameBecomesShiftJis) {
  test::TemporaryFolder folder;
  // An empty LOCATION counts as none, and the name is then the file's name without its extension.
  writeFileBytes("sapporo.qth", "[QTH]\nLOCATION=\nLAT=43.06\nLON=141.35\nALT=20\n");
  EXPECT_EQ(readStationFile("sapporo.qth").name, "sapporo");
  writeFileBytes("tokyo.qth", "[QTH]\nLOCATION=東京\nLAT=35.68\nLON=139.77\nALT=40\n");
  // Two bytes for each of the two characters.
  EXPECT_EQ(readStationFile("tokyo.qth").name, "\x93\x8c\x8b\x9e");
}

TEST(StationFile, BadFilesAreDataErrorsNamingTheLine) {
  test::TemporaryFolder folder;
  struct Case {
    const char* text;
    const char* message;
  };
  // An error that belongs to one line gives its number, such as 4 for LON=east. A latitude out of
  // range and a missing key are reported for the file as a whole. In the last case LON and ALT are
  // missing too, but the malformed line must be reported first.
  for (const Case& c : {
           Case{"[QTH]\nLOCATION=X\nLAT=35.68\nLON=east\nALT=40\n",
                "bad.qth:4: LON=east is not a number"},
           Case{"[QTH]\nLOCATION=X\nLAT=95\nLON=139\nALT=40\n",
                "bad.qth: the station's latitude 95 is outside -90 to 90 degrees"},
           Case{"[QTH]\nLOCATION=X\nLAT=35.68\nLON=139\n", "bad.qth: no ALT= line"},
           Case{"[QTH]\nLOCATION=X\nLAT 35.68\n",
                "bad.qth:3: neither a [group] nor a KEY=value line"},
       }) {
    writeFileBytes("bad.qth", c.text);
    try {
      readStationFile("bad.qth");
      ADD_FAILURE() << c.text;
    } catch (const ReportError& error) {
      EXPECT_EQ(error.status(), ExitStatus::dataError);
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
  // A file that cannot be opened has a status of its own, noInput, apart from the dataError of a
  // file with bad contents.
  try {
    readStationFile("missing.qth");
    ADD_FAILURE();
  } catch (const ReportError& error) {
    EXPECT_EQ(error.status(), ExitStatus::noInput);
    EXPECT_EQ(std::string(error.what()), "cannot read missing.qth: No such file or directory");
  }
}

TEST(SatelliteFolder, GivesEverySatFileInTheOrderOfTheirNames) {
  test::TemporaryFolder folder;
  std::filesystem::create_directory("satdata");
  // Written in the reverse of the expected order, so that the order of creation cannot pass for
  // the order of names. The .txt file must be skipped, not refused.
  writeFileBytes("satdata/43017.sat", ao91Sat);
  writeFileBytes("satdata/25544.sat", issSat);
  writeFileBytes("satdata/notes.txt", "not a satellite");
  const auto sets = readSatelliteFolder("satdata");
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0].name, "ISS");
  EXPECT_EQ(sets[0].catalogNumber, 25544);
  EXPECT_EQ(sets[1].name, "AO-91");
  EXPECT_DOUBLE_EQ(sets[1].eccentricity, 0.0261398);
}

TEST(SatelliteFolder, ABadSetNamesTheFileAndLineAndAnEmptyFolderIsAnError) {
  test::TemporaryFolder folder;
  std::filesystem::create_directory("satdata");
  std::string broken = issSat;
  // Turns the checksum of the first element line from 2 into 3 and leaves every field valid, so
  // the checksum is the only error.
  broken.replace(broken.find("9992"), 4, "9993");
  writeFileBytes("satdata/25544.sat", broken);
  try {
    readSatelliteFolder("satdata");
    ADD_FAILURE();
  } catch (const ReportError& error) {
    EXPECT_EQ(error.status(), ExitStatus::dataError);
    EXPECT_EQ(std::string(error.what()).substr(0, 40), "satdata/25544.sat:5: wrong checksum: the");
  }
  std::filesystem::create_directory("empty");
  // A folder without satellites and a folder that does not exist must both throw rather than give
  // an empty list.
  EXPECT_THROW(readSatelliteFolder("empty"), ReportError);
  EXPECT_THROW(readSatelliteFolder("nowhere"), ReportError);
}

}  // namespace
}  // namespace pasken::predict
