// Whole runs of pasken-report in this process: the realistic element sets against the
// independent lists of their passes, and the runs that must end with one line of error and
// no report.
#include "predict/report/report_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <tuple>

#include "tests/predict/fixture_reports.h"
#include "tests/predict/report_runs.h"
#include "tests/support/case_names.h"
#include "tests/support/temporary_folder.h"

namespace pasken::predict {
namespace {

using test::fileBytes;
using test::ReportRun;
using test::runReport;
using test::writeFileBytes;

const std::string tokyoStation = "--station=Tokyo,35.68,139.77,40";

// The fixture reports' order of sections.
std::string sectionOrderOf(const std::string& report) {
  std::string order;
  for (const SatelliteSection& section : test::sectionsOfReport(report)) {
    order += (order.empty() ? "" : ",") + section.name;
  }
  return order;
}

// Builds the arguments that repeat a fixture's run. The satellites are named in the fixture's own
// order of sections, because expectSameLinesButRoundingTies compares by line index and would not
// match sections in another order. The output name "-" puts the report on standard output, so it
// arrives in ReportRun::output.
std::vector<std::string> fixtureRun(const std::string& elements, int days,
                                    const std::string& fixture) {
  return {tokyoStation,
          "--start=2018-01-21 00:00",
          "--days=" + std::to_string(days),
          "--sats=" + sectionOrderOf(fileBytes(test::reportData + "/" + fixture)),
          "-o",
          "-",
          test::elementData + "/" + elements};
}

// The shorter way round the circle, from 0 to 180 degrees: for 359.5 and 0.5 the plain difference
// is 359, and the result is the smaller of 359 and 1. Without the wrap, two azimuths on either
// side of north would look almost a full turn apart.
double azimuthDifference(double a, double b) {
  const double d = std::fmod(std::abs(a - b), 360.0);
  return std::min(d, 360 - d);
}

// The largest differences cover matched passes only; a pass without a partner changes none of them
// and goes to `unmatched` instead.
struct Comparison {
  int matched = 0;
  std::int64_t largestTimeDifference = 0;
  double largestAzimuthDifference = 0;
  double largestElevationDifference = 0;
  std::vector<std::string> unmatched;  // missing or extra, with their highest elevation
};

// Matches each computed pass with the listed pass of the same satellite whose AOS is nearest.
Comparison compare(const std::string& report, const std::vector<test::TimedPass>& listed) {
  Comparison result;
  // A listed pass is taken once at most, so two computed passes cannot both count as matched to
  // it. Those still unused at the end are the missing ones.
  std::vector<bool> used(listed.size(), false);
  for (const SatelliteSection& section : test::sectionsOfReport(report)) {
    for (const PassEvents& pass : section.passes) {
      std::size_t best = listed.size();
      for (std::size_t i = 0; i < listed.size(); ++i) {
        if (used[i] || listed[i].satellite != section.name) continue;
        // A pass more than 120 seconds from a listed one is no partner for it. It then counts as
        // extra, rather than as a match with a huge time difference.
        if (std::abs(listed[i].aos - pass.aos.time) > 120) continue;
        if (best == listed.size() ||
            std::abs(listed[i].aos - pass.aos.time) < std::abs(listed[best].aos - pass.aos.time))
          best = i;
      }
      // An extra pass is tolerated only below 0.5 degrees, where a tiny difference decides whether
      // the satellite rises at all. A higher one fails the calling test, but the comparison goes
      // on, so that the printed summary still names the passes without a partner.
      if (best == listed.size()) {
        result.unmatched.push_back("extra " + section.name + " max " +
                                   std::to_string(pass.tca.elevationDeg));
        EXPECT_LT(pass.tca.elevationDeg, 0.5) << "extra pass of " << section.name;
        continue;
      }
      used[best] = true;
      ++result.matched;
      const test::TimedPass& expected = listed[best];
      for (auto [a, b] :
           {std::pair{pass.aos.time, expected.aos}, std::pair{pass.tca.time, expected.tca},
            std::pair{pass.los.time, expected.los}}) {
        result.largestTimeDifference = std::max(result.largestTimeDifference, std::abs(a - b));
      }
      for (auto [a, b] : {std::pair{pass.aos.azimuthDeg, expected.aosAzimuth},
                          std::pair{pass.tca.azimuthDeg, expected.tcaAzimuth},
                          std::pair{pass.los.azimuthDeg, expected.losAzimuth}}) {
        result.largestAzimuthDifference =
            std::max(result.largestAzimuthDifference, azimuthDifference(a, b));
      }
      result.largestElevationDifference =
          std::max(result.largestElevationDifference,
                   std::abs(pass.tca.elevationDeg - expected.maximumElevation));
    }
  }
  // Only a pass that the list itself gives a maximum elevation of 0 may be absent from the report.
  for (std::size_t i = 0; i < listed.size(); ++i) {
    if (used[i]) continue;
    result.unmatched.push_back("missing " + listed[i].satellite + " max " +
                               std::to_string(listed[i].maximumElevation));
    EXPECT_EQ(listed[i].maximumElevation, 0) << "missing pass of " << listed[i].satellite;
  }
  return result;
}

// Event lines that differ from the fixture's only where a figure rounds the other way: one in
// its last digit.
void expectSameLinesButRoundingTies(const std::string& report, const std::string& fixture) {
  const auto lines = test::crLfLines(report);
  const auto expected = test::crLfLines(fixture);
  ASSERT_EQ(lines.size(), expected.size());
  int differing = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == expected[i]) continue;
    ++differing;
    // The first 37 characters have to be identical; only the figures behind them may differ. This
    // check also guards the substr(37) below: two different lines can agree here only if both have
    // at least 37 characters.
    ASSERT_EQ(lines[i].substr(0, 37), expected[i].substr(0, 37)) << "line " << i + 1;
    std::istringstream ours(lines[i].substr(37)), theirs(expected[i].substr(37));
    // One unit of the last printed digit for each of the five figures, in their order on the line.
    const double lastDigit[] = {0.1, 0.001, 0.1, 1, 1};
    for (double unit : lastDigit) {
      // Both start at 0 for each figure, so one that cannot be read counts as 0, and the other
      // line's figure must lie within a unit of that.
      double a = 0, b = 0;
      ours >> a;
      theirs >> b;
      // The factor leaves room for binary fractions: 12.3 - 12.2 comes out slightly above 0.1 in
      // doubles, while a step of two units, 0.2, still fails against 0.1001.
      EXPECT_LE(std::abs(a - b), unit * 1.001) << "line " << i + 1 << ": " << lines[i];
    }
  }
  EXPECT_LE(differing, 5) << "lines that round a figure the other way";
  std::cout << "  " << differing << " of " << lines.size()
            << " lines differ from the fixture's, each by one in a last digit\n";
}

struct WholeRun {
  const char* elements;
  int days;
  const char* fixture;
  const char* list;
  std::size_t passes;
  int timetableAnswer;  // the elevation answer the run names, or -1 for none
};

// The passes of `listed` that a timetable keeps for the elevation answer `answer`.
std::size_t keptFor(const std::vector<test::TimedPass>& listed, int answer) {
  // A pass exactly at the answer is kept: with the answer 5, a maximum elevation of 5 counts and 4
  // does not.
  return static_cast<std::size_t>(
      std::count_if(listed.begin(), listed.end(),
                    [&](const auto& pass) { return pass.maximumElevation >= answer; }));
}

class AgainstTheLists : public ::testing::TestWithParam<WholeRun> {};

TEST_P(AgainstTheLists, GiveTheSamePassesWithinASecondAndADegree) {
  const WholeRun& param = GetParam();
  const ReportRun run = runReport(fixtureRun(param.elements, param.days, param.fixture));
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto listed = test::timedPasses(param.list);
  // Checked before anything is compared, so that a list that lost some of its lines is noticed as
  // such and not as a fault of the report.
  ASSERT_EQ(listed.size(), param.passes);
  // Too many passes for a timetable bring a warning only: the status stays 0, and the report still
  // has to hold the passes of the whole list, as the comparison below requires.
  if (param.timetableAnswer < 0) {
    EXPECT_EQ(run.errors, "");
  } else {
    // The answer named is the lowest one that the independent list says keeps 1024 at most.
    EXPECT_EQ(run.errors, "pasken-report: the report holds " + std::to_string(param.passes) +
                              " passes, more than the 1024 of a timetable; answer pasken's "
                              "elevation question with " +
                              std::to_string(param.timetableAnswer) +
                              " or more to keep within it\n");
    // Together these two show that the answer is the lowest: in the larger run, 5 keeps 1024
    // passes or fewer and 4 keeps more.
    EXPECT_LE(keptFor(listed, param.timetableAnswer), 1024u);
    EXPECT_GT(keptFor(listed, param.timetableAnswer - 1), 1024u);
  }
  const Comparison comparison = compare(run.output, listed);
  EXPECT_LE(comparison.largestTimeDifference, 1);
  EXPECT_LE(comparison.largestAzimuthDifference, 1.0);
  EXPECT_LE(comparison.largestElevationDifference, 1.0);
  std::cout << "  " << comparison.matched << " of " << listed.size()
            << " listed passes matched; largest differences: " << comparison.largestTimeDifference
            << " s, azimuth " << comparison.largestAzimuthDifference << " deg, maximum elevation "
            << comparison.largestElevationDifference << " deg; " << comparison.unmatched.size()
            << " missing or extra\n";
  for (const std::string& pass : comparison.unmatched) std::cout << "  " << pass << "\n";
  expectSameLinesButRoundingTies(run.output, fileBytes(test::reportData + "/" + param.fixture));
}

// The first list has 117 passes, below the 1024 of a timetable, so its answer is -1 and no warning
// is expected. The second has 1199, which is 175 too many, and the warning must name 5.
INSTANTIATE_TEST_SUITE_P(Fixtures, AgainstTheLists,
                         ::testing::Values(WholeRun{"tle-10sats-2018-01.txt", 2,
                                                    "satinfo-2digit.txt", "passes-10sats-2days.tsv",
                                                    117, -1},
                                           WholeRun{"tle-43sats-2018-01.txt", 5, "satinfo-big.txt",
                                                    "passes-big.tsv", 1199, 5}),
                         [](const auto& info) { return test::caseName(info.param.elements); });

TEST(WholeRun, FourDigitYearsGiveTheFixturesLongLines) {
  std::vector<std::string> arguments =
      fixtureRun("tle-10sats-2018-01.txt", 2, "satinfo-4digit.txt");
  arguments.push_back("--four-digit-years");
  const ReportRun run = runReport(arguments);
  ASSERT_EQ(run.status, 0) << run.errors;
  expectSameLinesButRoundingTies(run.output, fileBytes(test::reportData + "/satinfo-4digit.txt"));
}

// An element line with its checksum made right.
std::string checked(std::string line) {
  // Digits add their value, a minus sign adds 1 and other characters add 0. In the first line of
  // satellite 90001 below, the first 68 characters add up to 62, so the 0 at its end becomes 2.
  int sum = 0;
  for (char c : line.substr(0, 68)) sum += (c >= '0' && c <= '9') ? c - '0' : c == '-';
  // Column 69 is overwritten, not appended, so the line passed in must already have 69 characters;
  // which digit it brings there does not matter.
  line[68] = static_cast<char>('0' + sum % 10);
  return line;
}

// Ten sets that can be reported are followed by two that cannot. The run still succeeds with the
// ten and gives one line of error for each of the others, in the order of the file.
TEST(WholeRun, WritesSatinfoAndNamesTheSatellitesItLeavesOut) {
  test::TemporaryFolder folder;
  const std::string elements = fileBytes(test::elementData + "/tle-10sats-2018-01.txt");
  // A geostationary satellite over the Atlantic never rises over Tokyo; elements whose
  // perigee lies inside the Earth fail.
  writeFileBytes(
      "sets.txt",
      elements + "ATLANTIC GEO\r\n" +
          checked("1 90001U 18001A   18021.00000000  .00000000  00000-0  00000-0 0  9990") +
          "\r\n" +
          checked("2 90001   0.0500   0.0000 0002000   0.0000  60.4000  1.00273791    10") +
          "\r\nINSIDE\r\n" +
          checked("1 90002U 18001B   18021.00000000  .00000000  00000-0  00000-0 0  9990") +
          "\r\n" +
          checked("2 90002  51.0000   0.0000 5000000   0.0000   0.0000 16.00000000    10") +
          "\r\n");
  const ReportRun run = runReport({tokyoStation, "--start", "2018-01-21 00:00", "sets.txt"});
  EXPECT_EQ(run.status, 0);
  std::vector<std::string> lines;
  std::istringstream errors(run.errors);
  for (std::string line; std::getline(errors, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 2u) << run.errors;
  EXPECT_EQ(lines[0],
            "pasken-report: ATLANTIC GEO (90001): it does not rise above the horizon in the span; "
            "left out");
  // Only the start and the end of this line are fixed; the reason between them may be worded
  // freely.
  EXPECT_EQ(lines[1].rfind("pasken-report: INSIDE (90002): its elements fail: ", 0), 0u);
  EXPECT_TRUE(lines[1].ends_with("; left out"));
  const std::string report = fileBytes("Satinfo.txt");
  EXPECT_EQ(test::sectionsOfReport(report).size(), 10u);
  // In the order of the file: AO-7 first.
  EXPECT_EQ(test::sectionsOfReport(report)[0].name, "AO-7");
  // The two files are sets.txt and Satinfo.txt; a temporary file left over from the writing would
  // make a third.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2) << "no file beside";
}

struct BadRun {
  const char* what;
  std::vector<std::string> arguments;
  int status;
  // Without the program's name in front and the final line end, which the test adds. A message of
  // two lines brings the name for its second line itself.
  std::string message;
};

class BadRuns : public ::testing::TestWithParam<BadRun> {};

TEST_P(BadRuns, EndWithOneLineAndNoReport) {
  test::TemporaryFolder folder;
  const std::string iss1 = "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992";
  const std::string iss2 = "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614";
  writeFileBytes("good.txt", "ISS\n" + iss1 + "\n" + iss2 + "\n");
  writeFileBytes("checksum.txt", "ISS\n" + iss1.substr(0, 68) + "5\n" + iss2 + "\n");
  writeFileBytes("short.txt", "ISS\n" + iss1 + "\n" + iss2.substr(0, 60) + "\n");
  // Columns 53 to 63 get two letters O in place of zeros. Both count 0 in the checksum, so the
  // line's last digit stays right and the number itself is the only thing wrong.
  writeFileBytes("letters.txt", "ISS\n" + iss1 + "\n" + iss2.substr(0, 52) + "15.5419OO80" +
                                    iss2.substr(63) + "\n");
  writeFileBytes("emoji.txt", "ISS \xF0\x9F\x9B\xB0\n" + iss1 + "\n" + iss2 + "\n");
  writeFileBytes("marked.txt", "ISS\n" + iss1 + "\n" + iss2 + "\n\x1A\nISS\n" + iss1 + "\n");
  // A high orbit that drifts slowly along the equator: up over Tokyo from 2018-01-25 to
  // 2018-02-03.
  writeFileBytes("drift.txt", "DRIFTER\n" +
                                  checked("1 90003U 18001C   18021.00000000  .00000000  00000-0  "
                                          "00000-0 0  9990") +
                                  "\n" +
                                  checked("2 90003   0.0500   0.0000 0002000   0.0000  60.4000  "
                                          "0.95000000    10") +
                                  "\n");
  writeFileBytes("far.qth", "[QTH]\nLOCATION=Far\nLAT=35\nLON=400\nALT=0\n");
  // This set has no name line, so the message gives the number as its name: "90001 (90001)".
  writeFileBytes("geo.txt", checked("1 90001U 18001A   18021.00000000  .00000000  00000-0  "
                                    "00000-0 0  9990") +
                                "\n" +
                                checked("2 90001   0.0500   0.0000 0002000   0.0000  60.4000  "
                                        "1.00273791    10") +
                                "\n");
  const ReportRun run =
      runReport(GetParam().arguments, fileBytes("checksum.txt"));  // "-": standard input
  EXPECT_EQ(run.status, GetParam().status);
  EXPECT_EQ(run.errors, "pasken-report: " + GetParam().message + "\n");
  EXPECT_EQ(run.output, "");
  EXPECT_FALSE(std::filesystem::exists("Satinfo.txt"));
  // The nine files are the inputs written above; neither a report nor a temporary file may join
  // them.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 9) << "no file left";
}

// The statuses are those of sysexits.h: 64 for an option that is wrong in itself, 65 for wrong
// data and 66 for a file that cannot be read. A station out of range therefore gives 64 from
// --station and 65 from a station file. Leaving satellites out leads to 65 only when none remains.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadRuns,
    ::testing::Values(
        BadRun{"wrong checksum",
               {tokyoStation, "checksum.txt"},
               65,
               "checksum.txt:2: wrong checksum: the line's digits give 2, column 69 says 5"},
        BadRun{"short line",
               {tokyoStation, "short.txt"},
               65,
               "short.txt:3: line 2 of an element set has 60 characters instead of 69"},
        BadRun{"non-numeric field",
               {tokyoStation, "letters.txt"},
               65,
               "letters.txt:3: the mean motion (columns 53-63) is not a number: \"15.5419OO80\""},
        BadRun{"unknown satellite",
               {tokyoStation, "--sats", "ISS,AO-99", "good.txt"},
               65,
               "--sats: no element set named \"AO-99\" in the files given"},
        BadRun{"station out of range",
               {"--station", "Tokyo,35.68,139.77,-900", "good.txt"},
               64,
               "--station: the station's altitude -900 m is outside -500 to 9000 m"},
        BadRun{"station file out of range",
               {"--qth", "far.qth", "good.txt"},
               65,
               "far.qth: the station's longitude 400 is outside -180 to 360 degrees"},
        BadRun{"start not a date",
               {tokyoStation, "--start", "yesterday", "good.txt"},
               64,
               "--start: \"yesterday\" is not a date and time such as \"2018-01-21 00:00\""},
        BadRun{"missing file",
               {tokyoStation, "none.txt"},
               66,
               "cannot read none.txt: No such file or directory"},
        BadRun{"no pass at all",
               {tokyoStation, "--start", "2018-01-21 00:00", "geo.txt"},
               65,
               "90001 (90001): it does not rise above the horizon in the span; left out\n"
               "pasken-report: no satellite is left to report; no report written"},
        BadRun{"always up",
               {tokyoStation, "--start", "2018-02-01 00:00", "--days", "1", "drift.txt"},
               65,
               "DRIFTER (90003): it stays above the horizon all the span; left out\n"
               "pasken-report: no satellite is left to report; no report written"},
        BadRun{"setting at the start",
               {tokyoStation, "--start", "2018-02-03 00:00", "--days", "1", "drift.txt"},
               65,
               "DRIFTER (90003): its pass in progress at the start sets at 2018-02-03 00:32:07 "
               "JST and it does not rise again in the span; left out\n"
               "pasken-report: no satellite is left to report; no report written"},
        BadRun{"name Shift_JIS cannot hold",
               {tokyoStation, "--start", "2018-01-21 00:00", "emoji.txt"},
               65,
               "emoji.txt:1: the satellite's name: \"ISS \xF0\x9F\x9B\xB0\" has a character that "
               "Shift_JIS cannot hold (read as UTF-8)"},
        BadRun{"data after an end-of-file mark",
               {tokyoStation, "--start", "2018-01-21 00:00", "marked.txt"},
               65,
               "marked.txt:5: line 1 of an element set expected after the name line"},
        BadRun{"bad set on standard input",
               {tokyoStation, "-"},
               65,
               "standard input:2: wrong checksum: the line's digits give 2, column 69 says 5"}),
    [](const auto& info) { return test::caseName(info.param.what); });

// The ISS's set of 2018-01-20 21:33:14.84 UTC (2018-01-21 06:33:15 JST), over spans near it
// and far from it.
struct AgeRun {
  const char* what;
  std::vector<std::string> options;
  int status;
  std::string errors;
};

class ElementAge : public ::testing::TestWithParam<AgeRun> {};

// A warning alone leaves the status at 0 and the report with its passes. The file holds a single
// set, so when that is left out nothing remains to report, and the run ends with 65 and no output.
TEST_P(ElementAge, IsNamedBeyondTwoWeeksAndLeftOutBeyondTwoMonths) {
  test::TemporaryFolder folder;
  writeFileBytes("iss.txt",
                 "ISS\n1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992\n"
                 "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614\n");
  std::vector<std::string> arguments = {tokyoStation, "-o", "-", "iss.txt"};
  arguments.insert(arguments.end(), GetParam().options.begin(), GetParam().options.end());
  const ReportRun run = runReport(arguments);
  EXPECT_EQ(run.status, GetParam().status);
  EXPECT_EQ(run.errors, GetParam().errors);
  if (GetParam().status == 0) {
    ASSERT_EQ(test::sectionsOfReport(run.output).size(), 1u);
    EXPECT_FALSE(test::sectionsOfReport(run.output)[0].passes.empty());
  } else {
    EXPECT_EQ(run.output, "");
  }
}

const std::string epochBefore =
    "pasken-report: ISS (25544): its elements' epoch 2018-01-21 06:33:15 JST is ";

INSTANTIATE_TEST_SUITE_P(
    Cases, ElementAge,
    ::testing::Values(
        AgeRun{"within the span", {"--start=2018-01-21 00:00"}, 0, ""},
        AgeRun{"two weeks before", {"--start=2018-02-04 06:00"}, 0, ""},
        AgeRun{"three weeks before",
               {"--start=2018-02-11 00:00"},
               0,
               epochBefore + "20.7 days before the span; its passes may be off by kilometres\n"},
        AgeRun{"seven weeks after",
               {"--start=2017-12-01 00:00", "--days=2"},
               0,
               epochBefore + "49.3 days after the span; its passes may be off by kilometres\n"},
        AgeRun{"the default start, years later",
               {},
               65,
               epochBefore +
                   "2124.0 days before the span, more than 60 (--any-age uses them); left out\n"
                   "pasken-report: no satellite is left to report; no report written\n"},
        AgeRun{"three months before",
               {"--start=2018-04-21 00:00"},
               65,
               epochBefore +
                   "89.7 days before the span, more than 60 (--any-age uses them); left out\n"
                   "pasken-report: no satellite is left to report; no report written\n"},
        AgeRun{"three months before, any age",
               {"--start=2018-04-21 00:00", "--any-age"},
               0,
               epochBefore + "89.7 days before the span; its passes may be off by kilometres\n"}),
    [](const auto& info) { return test::caseName(info.param.what); });

// Element sets as old DOS programs and pipes give them.
TEST(WholeRun, ReadsStandardInputAnEndOfFileMarkAndTabsInNames) {
  test::TemporaryFolder folder;
  const std::string elements = fileBytes(test::elementData + "/tle-10sats-2018-01.txt");
  std::string tabbed = elements;
  // A tab takes the place of the hyphen in the first satellite's name, and the report must give it
  // as a space.
  tabbed.replace(tabbed.find("AO-7"), 4, "AO\t7");
  const std::vector<std::string> span = {tokyoStation, "--start=2018-01-21 00:00", "-o", "-"};
  // An end-of-file mark is accepted when only line ends and further marks follow it. In marked.txt
  // of BadRuns a set follows the mark, and the run fails.
  for (const auto& [what, files, input, firstName] :
       {std::tuple<std::string, std::vector<std::string>, std::string, std::string>{
            "standard input", {"-"}, elements, "AO-7"},
        {"an end-of-file mark", {"-"}, elements + "\x1A", "AO-7"},
        {"an end-of-file mark and line ends", {"-"}, elements + "\x1A\r\n\x1A", "AO-7"},
        {"a tab in a name", {"-"}, tabbed, "AO 7"}}) {
    std::vector<std::string> arguments = span;
    arguments.insert(arguments.end(), files.begin(), files.end());
    const ReportRun run = runReport(arguments, input);
    EXPECT_EQ(run.status, 0) << what << ": " << run.errors;
    const auto sections = test::sectionsOfReport(run.output);
    ASSERT_EQ(sections.size(), 10u) << what;
    EXPECT_EQ(sections[0].name, firstName) << what;
  }
}

// The first run must refuse and leave the waiting file byte for byte as it was; the second differs
// only by --force and must replace it.
TEST(WholeRun, AReportNotYetReadIsKeptUnlessForced) {
  test::TemporaryFolder folder;
  writeFileBytes("Satinfo.txt", "unread report\r\n");
  const std::vector<std::string> arguments = {tokyoStation, "--start=2018-01-21 00:00",
                                              test::elementData + "/tle-10sats-2018-01.txt"};
  ReportRun run = runReport(arguments);
  EXPECT_EQ(run.status, 73);
  EXPECT_EQ(run.errors,
            "pasken-report: Satinfo.txt holds a report that Pasken has not read yet; --force "
            "replaces it\n");
  EXPECT_EQ(fileBytes("Satinfo.txt"), "unread report\r\n");
  std::vector<std::string> forced = arguments;
  forced.push_back("--force");
  run = runReport(forced);
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(test::sectionsOfReport(fileBytes("Satinfo.txt")).size(), 10u);
}

TEST(WholeRun, HelpAndVersion) {
  ReportRun run = runReport({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, paskenReportUsage);
  EXPECT_NE(run.output.find("--four-digit-years"), std::string::npos);
  run = runReport({"--version"});
  EXPECT_EQ(run.status, 0);
  // Only the beginning is compared, so a new version number needs no change here.
  EXPECT_EQ(run.output.rfind("pasken-report ", 0), 0u);
}

}  // namespace
}  // namespace pasken::predict
