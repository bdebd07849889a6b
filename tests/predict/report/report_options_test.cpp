// pasken-report's command line: what each option gives, and the one-line refusals.
#include "predict/report/report_options.h"

#include <gtest/gtest.h>

#include "predict/errors/report_error.h"

namespace pasken::predict {
namespace {

// Feeds argument lists to parseReportOptions, without the program's name, and checks the
// ReportOptions it returns or the ReportError it throws. Two tests read accepted lines field by
// field, the first mostly for defaults and the second for values given. The refusals are a table
// of Refusal cases, which RefusedCommandLine completes with a valid station and element file
// unless the case stands alone. No files are set up, so names such as home.qth are only carried
// through as text.
TEST(ReportOptions, TheIssuesExampleAndDefaults) {
  const ReportOptions options =
      parseReportOptions({"--qth", "home.qth", "--sat-dir", "satdata", "--sats", "25544, AO-7"});
  EXPECT_EQ(options.stationFile, "home.qth");
  EXPECT_EQ(options.satelliteFolder, "satdata");
  EXPECT_EQ(options.satellites, (std::vector<std::string>{"25544", "AO-7"}));
  EXPECT_TRUE(options.elementFiles.empty());
  EXPECT_FALSE(options.start.has_value());
  EXPECT_EQ(options.days, 2);
  EXPECT_EQ(options.zone.offsetSeconds(), 9 * 3600);
  EXPECT_EQ(options.output, "Satinfo.txt");
  EXPECT_FALSE(options.fourDigitYears);
  EXPECT_FALSE(options.force);
  EXPECT_FALSE(options.anyAge);
  EXPECT_DOUBLE_EQ(options.downlinkMHz, 437.8);
}

// Mixes "--days=5" with "--start" and a separate value, and has the short option with its value
// attached, "-o-".
TEST(ReportOptions, EveryOptionInBothForms) {
  const ReportOptions options =
      parseReportOptions({"--station=Tokyo, Koto-ku,35.68,139.77,40", "--start", "2018-01-21 00:00",
                          "--days=5", "--utc-offset", "-3:30", "--four-digit-years", "-o-",
                          "--force", "--any-age", "--frequency=145.9", "a.txt", "--", "-b.txt"});
  ASSERT_TRUE(options.station.has_value());
  // The name may hold commas itself: the last three items are the numbers and what stands before
  // them is the name.
  EXPECT_EQ(options.station->name, "Tokyo, Koto-ku");
  EXPECT_DOUBLE_EQ(options.station->position.latitudeDeg, 35.68);
  EXPECT_DOUBLE_EQ(options.station->position.longitudeDeg, 139.77);
  // Typed in metres and kept in kilometres: 40 m becomes 0.04.
  EXPECT_DOUBLE_EQ(options.station->position.heightKm, 0.04);
  ASSERT_TRUE(options.start.has_value());
  EXPECT_EQ(options.start->year, 2018);
  EXPECT_EQ(options.start->day, 21);
  EXPECT_EQ(options.days, 5);
  // The sign covers the minutes as well: -3:30 is -(10800 + 1800) = -12600 seconds, not -10800 +
  // 1800.
  EXPECT_EQ(options.zone.offsetSeconds(), -(3 * 3600 + 1800));
  EXPECT_TRUE(options.fourDigitYears);
  EXPECT_EQ(options.output, "-");
  EXPECT_TRUE(options.force);
  EXPECT_TRUE(options.anyAge);
  EXPECT_DOUBLE_EQ(options.downlinkMHz, 145.9);
  // After "--" a leading dash no longer makes an option, so "-b.txt" is a file name.
  EXPECT_EQ(options.elementFiles, (std::vector<std::string>{"a.txt", "-b.txt"}));
}

// Neither line has a station or element sets, which would be refused without these options.
TEST(ReportOptions, HelpNeedsNothingElse) {
  EXPECT_TRUE(parseReportOptions({"--help"}).help);
  EXPECT_TRUE(parseReportOptions({"--version"}).version);
}

// The arguments after a valid station and element file, or, first "alone", the whole line.
struct Refusal {
  std::vector<std::string> arguments;
  // The exact text of the error, without the "pasken-report: " that the program prints before it.
  std::string message;
};

class RefusedCommandLine : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedCommandLine, IsAUsageErrorOfOneLine) {
  const std::vector<std::string> station = {"--station", "Tokyo,35.68,139.77,40", "a.txt"};
  std::vector<std::string> arguments = GetParam().arguments;
  // The test for empty comes first because arguments[0] may not be touched in an empty vector.
  if (arguments.empty() || arguments[0] != "alone") {
    // Put in front, so that the case's own words end the line: {"--days"} then really is an option
    // with no value after it.
    arguments.insert(arguments.begin(), station.begin(), station.end());
  } else {
    // "alone" is only a mark for this test; left in, it would be read as the name of an element
    // file.
    arguments.erase(arguments.begin());
  }
  try {
    parseReportOptions(arguments);
    // Leaves the test at once when the line was accepted.
    FAIL() << "accepted";
  } catch (const ReportError& error) {
    EXPECT_EQ(error.status(), ExitStatus::usage);
    // Compares characters, not addresses, since one side is a std::string.
    EXPECT_EQ(error.what(), GetParam().message);
  }
}

// Values that cannot be read and values out of range have different messages: "21 Jan 2018" is no
// date, while "2150-01-01" passes as one, even without a time, and is refused for its year.
// Several cases lie just past a limit, such as 0 days or 300001 MHz, so moving a limit means
// changing its case here.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCommandLine,
    ::testing::Values(
        Refusal{{"--start", "21 Jan 2018"},
                "--start: \"21 Jan 2018\" is not a date and time such as \"2018-01-21 00:00\""},
        Refusal{
            {"--start", "2018-02-30 00:00"},
            "--start: \"2018-02-30 00:00\" is not a date and time such as \"2018-01-21 00:00\""},
        Refusal{
            {"--start", "2018-01-21 24:00"},
            "--start: \"2018-01-21 24:00\" is not a date and time such as \"2018-01-21 00:00\""},
        Refusal{{"--start", "2150-01-01"}, "--start: 2150-01-01 is outside the years 1960 to 2099"},
        Refusal{{"--days", "0"}, "--days: \"0\" is not a whole number of days from 1 to 31"},
        Refusal{{"--days", "1.5"}, "--days: \"1.5\" is not a whole number of days from 1 to 31"},
        Refusal{{"--utc-offset", "JST"},
                "--utc-offset: \"JST\" is not an offset in hours such as +9 or +5:30"},
        Refusal{{"--utc-offset", "+15"}, "--utc-offset: +15 is outside -12 to +14 hours"},
        Refusal{{"alone", "--station", "Tokyo,91,139.77,40", "a.txt"},
                "--station: the station's latitude 91 is outside -90 to 90 degrees"},
        Refusal{{"alone", "--station", "Tokyo,35.68,400,40", "a.txt"},
                "--station: the station's longitude 400 is outside -180 to 360 degrees"},
        Refusal{{"alone", "--station", "Tokyo,35.68,139.77,12000", "a.txt"},
                "--station: the station's altitude 12000 m is outside -500 to 9000 m"},
        Refusal{{"alone", "--station", "Tokyo,35.68N,139.77,40", "a.txt"},
                "--station: the latitude \"35.68N\" is not a number"},
        Refusal{{"alone", "--station", "35.68,139.77,40", "a.txt"},
                "--station: \"35.68,139.77,40\" is not NAME,LAT,LON,ALT"},
        Refusal{{"alone", "a.txt"}, "no station: give --station NAME,LAT,LON,ALT or --qth FILE"},
        Refusal{{"--qth", "home.qth"},
                "--station and --qth both give the station; give one of them"},
        Refusal{{"alone", "--station", "Tokyo,35.68,139.77,40"},
                "no element sets: name their files, a folder of *.sat files with --sat-dir, or "
                "fetch them with --fetch"},
        Refusal{{"--sats", "ISS,,AO-7"}, "--sats: \"ISS,,AO-7\" has an empty item"},
        Refusal{{"--frequency", "0"},
                "--frequency: \"0\" is not a frequency in MHz above 0 and up to 300000"},
        Refusal{{"--frequency", "437.8MHz"},
                "--frequency: \"437.8MHz\" is not a frequency in MHz above 0 and up to 300000"},
        Refusal{{"--frequency", "300001"},
                "--frequency: \"300001\" is not a frequency in MHz above 0 and up to 300000"},
        Refusal{{"--any-age=yes"}, "--any-age takes no value"},
        Refusal{{"--days"}, "--days needs a value"},
        Refusal{{"--force=yes"}, "--force takes no value"},
        Refusal{{"--color"}, "unknown option --color (see pasken-report --help)"}));

}  // namespace
}  // namespace pasken::predict
