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

#include "tests/predict/fixture_reports.h"
#include "tests/support/case_names.h"
#include "tests/support/temporary_folder.h"

namespace pasken::predict {
namespace {

using testing::fileBytes;
using testing::writeFileBytes;

struct ReportRun {
  int status = -1;
  std::string output;
  std::string errors;
};

ReportRun runReport(const std::vector<std::string>& arguments) {
  std::ostringstream output, errors;
  ReportRun run;
  run.status = runPaskenReport(arguments, "UTF-8", 1700000000, output, errors);
  run.output = output.str();
  run.errors = errors.str();
  return run;
}

const std::string tokyo = "--station=Tokyo,35.68,139.77,40";

// The fixture reports' order of sections.
std::string sectionOrderOf(const std::string& report) {
  std::string order;
  for (const SatelliteSection& section : testing::sectionsOfReport(report)) {
    order += (order.empty() ? "" : ",") + section.name;
  }
  return order;
}

std::vector<std::string> fixtureRun(const std::string& elements, int days,
                                    const std::string& fixture) {
  return {tokyo,
          "--start=2018-01-21 00:00",
          "--days=" + std::to_string(days),
          "--sats=" + sectionOrderOf(fileBytes(testing::reportData + "/" + fixture)),
          "-o",
          "-",
          testing::elementData + "/" + elements};
}

double azimuthDifference(double a, double b) {
  const double d = std::fmod(std::abs(a - b), 360.0);
  return std::min(d, 360 - d);
}

struct Comparison {
  int matched = 0;
  std::int64_t largestTimeDifference = 0;
  double largestAzimuthDifference = 0;
  double largestElevationDifference = 0;
  std::vector<std::string> unmatched;  // missing or extra, with their highest elevation
};

// Matches each computed pass with the listed pass of the same satellite whose AOS is nearest.
Comparison compare(const std::string& report, const std::vector<testing::TimedPass>& listed) {
  Comparison result;
  std::vector<bool> used(listed.size(), false);
  for (const SatelliteSection& section : testing::sectionsOfReport(report)) {
    for (const PassEvents& pass : section.passes) {
      std::size_t best = listed.size();
      for (std::size_t i = 0; i < listed.size(); ++i) {
        if (used[i] || listed[i].satellite != section.name) continue;
        if (std::abs(listed[i].aos - pass.aos.time) > 120) continue;
        if (best == listed.size() ||
            std::abs(listed[i].aos - pass.aos.time) < std::abs(listed[best].aos - pass.aos.time))
          best = i;
      }
      if (best == listed.size()) {
        result.unmatched.push_back("extra " + section.name + " max " +
                                   std::to_string(pass.tca.elevationDeg));
        EXPECT_LT(pass.tca.elevationDeg, 0.5) << "extra pass of " << section.name;
        continue;
      }
      used[best] = true;
      ++result.matched;
      const testing::TimedPass& expected = listed[best];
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
  const auto lines = testing::crLfLines(report);
  const auto expected = testing::crLfLines(fixture);
  ASSERT_EQ(lines.size(), expected.size());
  int differing = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == expected[i]) continue;
    ++differing;
    ASSERT_EQ(lines[i].substr(0, 37), expected[i].substr(0, 37)) << "line " << i + 1;
    std::istringstream ours(lines[i].substr(37)), theirs(expected[i].substr(37));
    const double lastDigit[] = {0.1, 0.001, 0.1, 1, 1};
    for (double unit : lastDigit) {
      double a = 0, b = 0;
      ours >> a;
      theirs >> b;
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
};

class AgainstTheLists : public ::testing::TestWithParam<WholeRun> {};

TEST_P(AgainstTheLists, GiveTheSamePassesWithinASecondAndADegree) {
  const WholeRun& param = GetParam();
  const ReportRun run = runReport(fixtureRun(param.elements, param.days, param.fixture));
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  const auto listed = testing::timedPasses(param.list);
  ASSERT_EQ(listed.size(), param.passes);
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
  expectSameLinesButRoundingTies(run.output, fileBytes(testing::reportData + "/" + param.fixture));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, AgainstTheLists,
                         ::testing::Values(WholeRun{"tle-10sats-2018-01.txt", 2,
                                                    "satinfo-2digit.txt", "passes-10sats-2days.tsv",
                                                    117},
                                           WholeRun{"tle-43sats-2018-01.txt", 5, "satinfo-big.txt",
                                                    "passes-big.tsv", 1199}),
                         [](const auto& info) { return testing::caseName(info.param.elements); });

TEST(WholeRun, FourDigitYearsGiveTheFixturesLongLines) {
  std::vector<std::string> arguments =
      fixtureRun("tle-10sats-2018-01.txt", 2, "satinfo-4digit.txt");
  arguments.push_back("--four-digit-years");
  const ReportRun run = runReport(arguments);
  ASSERT_EQ(run.status, 0) << run.errors;
  expectSameLinesButRoundingTies(run.output,
                                 fileBytes(testing::reportData + "/satinfo-4digit.txt"));
}

// An element line with its checksum made right.
std::string checked(std::string line) {
  int sum = 0;
  for (char c : line.substr(0, 68)) sum += (c >= '0' && c <= '9') ? c - '0' : c == '-';
  line[68] = static_cast<char>('0' + sum % 10);
  return line;
}

TEST(WholeRun, WritesSatinfoAndNamesTheSatellitesItLeavesOut) {
  testing::TemporaryFolder folder;
  const std::string elements = fileBytes(testing::elementData + "/tle-10sats-2018-01.txt");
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
  const ReportRun run = runReport({tokyo, "--start", "2018-01-21 00:00", "sets.txt"});
  EXPECT_EQ(run.status, 0);
  std::vector<std::string> lines;
  std::istringstream errors(run.errors);
  for (std::string line; std::getline(errors, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 2u) << run.errors;
  EXPECT_EQ(lines[0],
            "pasken-report: ATLANTIC GEO (90001): it does not rise above the horizon in the span; "
            "left out");
  EXPECT_EQ(lines[1].rfind("pasken-report: INSIDE (90002): its elements fail: ", 0), 0u);
  EXPECT_TRUE(lines[1].ends_with("; left out"));
  const std::string report = fileBytes("Satinfo.txt");
  EXPECT_EQ(testing::sectionsOfReport(report).size(), 10u);
  // In the order of the file: AO-7 first.
  EXPECT_EQ(testing::sectionsOfReport(report)[0].name, "AO-7");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2) << "no file beside";
}

struct BadRun {
  const char* what;
  std::vector<std::string> arguments;
  int status;
  std::string message;
};

class BadRuns : public ::testing::TestWithParam<BadRun> {};

TEST_P(BadRuns, EndWithOneLineAndNoReport) {
  testing::TemporaryFolder folder;
  const std::string iss1 = "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992";
  const std::string iss2 = "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614";
  writeFileBytes("good.txt", "ISS\n" + iss1 + "\n" + iss2 + "\n");
  writeFileBytes("checksum.txt", "ISS\n" + iss1.substr(0, 68) + "5\n" + iss2 + "\n");
  writeFileBytes("short.txt", "ISS\n" + iss1 + "\n" + iss2.substr(0, 60) + "\n");
  writeFileBytes("letters.txt", "ISS\n" + iss1 + "\n" + iss2.substr(0, 52) + "15.5419OO80" +
                                    iss2.substr(63) + "\n");
  writeFileBytes("far.qth", "[QTH]\nLOCATION=Far\nLAT=35\nLON=400\nALT=0\n");
  writeFileBytes("geo.txt", checked("1 90001U 18001A   18021.00000000  .00000000  00000-0  "
                                    "00000-0 0  9990") +
                                "\n" +
                                checked("2 90001   0.0500   0.0000 0002000   0.0000  60.4000  "
                                        "1.00273791    10") +
                                "\n");
  const ReportRun run = runReport(GetParam().arguments);
  EXPECT_EQ(run.status, GetParam().status);
  EXPECT_EQ(run.errors, "pasken-report: " + GetParam().message + "\n");
  EXPECT_EQ(run.output, "");
  EXPECT_FALSE(std::filesystem::exists("Satinfo.txt"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 6) << "no file left";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadRuns,
    ::testing::Values(
        BadRun{"wrong checksum",
               {tokyo, "checksum.txt"},
               65,
               "checksum.txt:2: wrong checksum: the line's digits give 2, column 69 says 5"},
        BadRun{"short line",
               {tokyo, "short.txt"},
               65,
               "short.txt:3: line 2 of an element set has 60 characters instead of 69"},
        BadRun{"non-numeric field",
               {tokyo, "letters.txt"},
               65,
               "letters.txt:3: the mean motion (columns 53-63) is not a number: \"15.5419OO80\""},
        BadRun{"unknown satellite",
               {tokyo, "--sats", "ISS,AO-99", "good.txt"},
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
               {tokyo, "--start", "yesterday", "good.txt"},
               64,
               "--start: \"yesterday\" is not a date and time such as \"2018-01-21 00:00\""},
        BadRun{"missing file",
               {tokyo, "none.txt"},
               66,
               "cannot read none.txt: No such file or directory"},
        BadRun{"no pass at all",
               {tokyo, "--start", "2018-01-21 00:00", "geo.txt"},
               65,
               "90001 (90001): it does not rise above the horizon in the span; left out\n"
               "pasken-report: no satellite has a pass in the span; no report written"}),
    [](const auto& info) { return testing::caseName(info.param.what); });

TEST(WholeRun, AReportNotYetReadIsKeptUnlessForced) {
  testing::TemporaryFolder folder;
  writeFileBytes("Satinfo.txt", "unread report\r\n");
  const std::vector<std::string> arguments = {tokyo, "--start=2018-01-21 00:00",
                                              testing::elementData + "/tle-10sats-2018-01.txt"};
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
  EXPECT_EQ(testing::sectionsOfReport(fileBytes("Satinfo.txt")).size(), 10u);
}

TEST(WholeRun, HelpAndVersion) {
  ReportRun run = runReport({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, paskenReportUsage);
  EXPECT_NE(run.output.find("--four-digit-years"), std::string::npos);
  run = runReport({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output.rfind("pasken-report ", 0), 0u);
}

}  // namespace
}  // namespace pasken::predict
