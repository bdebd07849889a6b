// Whole runs of pasken on realistic pass reports (real orbital elements over Tokyo). The
// expected timetable is made from the independent list of each report's passes: kept by
// elevation, merged by AOS, cut into rows and pages by the rules of the timetable.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

#include "app/pasken_run.h"
#include "app/timetable_expectation.h"
#include "app/transcript.h"

namespace pasken {
namespace {

using namespace testing;
namespace fs = std::filesystem;

const std::string data = PASKEN_TEST_DATA;

struct ListedPass {
  std::string satellite;
  std::string aos, tca, los;  // yyyy-mm-dd hh:mm:ss
  int aosAzimuth = 0, tcaAzimuth = 0, losAzimuth = 0, maximumElevation = 0;
};

std::vector<ListedPass> listedPasses(const std::string& listName) {
  std::istringstream list(fileBytes(data + "/" + listName));
  std::vector<ListedPass> passes;
  std::string line;
  while (std::getline(list, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
    passes.push_back({fields[0], fields[2], fields[4], fields[7], std::stoi(fields[3]),
                      std::stoi(fields[5]), std::stoi(fields[8]), std::stoi(fields[6])});
  }
  return passes;
}

std::vector<std::string> reportLines(const std::string& report) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < report.size();) {
    const std::size_t end = report.find("\r\n", start);
    lines.push_back(report.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The section number of each satellite, in the order of the report.
std::map<std::string, int> sectionOrder(const std::string& report) {
  std::map<std::string, int> order;
  for (const std::string& line : reportLines(report)) {
    if (line.rfind("Sat.   :", 0) == 0) order.emplace(line.substr(8), int(order.size()));
  }
  return order;
}

const char* compassOf(int azimuth) {
  if (azimuth > 22.5 && azimuth <= 67.5) return "北東";
  if (azimuth > 67.5 && azimuth <= 112.5) return "東  ";
  if (azimuth > 112.5 && azimuth <= 157.5) return "南東";
  if (azimuth > 157.5 && azimuth <= 202.5) return "南  ";
  if (azimuth > 202.5 && azimuth <= 247.5) return "南西";
  if (azimuth > 247.5 && azimuth <= 292.5) return "西  ";
  if (azimuth > 292.5 && azimuth <= 337.5) return "北西";
  return "北  ";
}

std::string rowOf(const ListedPass& pass) {
  const auto date = [](const std::string& when) {
    return when.substr(2, 2) + "/" + when.substr(5, 2) + "/" + when.substr(8, 2);
  };
  const auto time = [](const std::string& when) { return when.substr(11, 8); };
  std::string elevation = std::to_string(pass.maximumElevation);
  elevation.insert(0, 3 - elevation.size(), ' ');
  return std::string(7, ' ') + (pass.satellite + std::string(8, ' ')).substr(0, 8) + " " +
         date(pass.aos) + " " + time(pass.aos) + "  " + sjis(compassOf(pass.aosAzimuth)) + " " +
         time(pass.tca) + "  " + sjis(compassOf(pass.tcaAzimuth)) + elevation + "    " +
         time(pass.los) + "  " + sjis(compassOf(pass.losAzimuth)) + " ";
}

// Passes that begin at the same second stand in the order of their sections in the report.
std::vector<std::string> expectedRows(const std::string& listName, const std::string& report,
                                      int threshold) {
  const std::map<std::string, int> sections = sectionOrder(report);
  std::vector<ListedPass> kept;
  for (const ListedPass& pass : listedPasses(listName))
    if (pass.maximumElevation >= threshold) kept.push_back(pass);
  std::stable_sort(kept.begin(), kept.end(), [&](const ListedPass& a, const ListedPass& b) {
    return std::pair(a.aos, sections.at(a.satellite)) < std::pair(b.aos, sections.at(b.satellite));
  });
  std::vector<std::string> rows;
  for (const ListedPass& pass : kept) rows.push_back(rowOf(pass));
  return rows;
}

struct RealisticCase {
  const char* report;
  const char* list;
  int threshold;
};

class RealisticReport : public ::testing::TestWithParam<RealisticCase> {
 protected:
  std::string path(const char* name) const { return folder.path() + "/" + name; }
  TemporaryFolder folder;
};

TEST_P(RealisticReport, BecomesTheTimetableOfItsKeptPasses) {
  const RealisticCase c = GetParam();
  const std::string report = fileBytes(data + "/" + c.report);
  writeFileBytes(path("Satinfo.txt"), report);
  const std::string threshold = std::to_string(c.threshold);
  const RunResult result = runPasken(folder.path(), threshold + "\nN\nY\n");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.transcript,
            openingTranscript(threshold, "N", "Y") + orderingTranscript + completionTranscript);

  const std::vector<std::string> rows = expectedRows(c.list, report, c.threshold);
  ASSERT_GT(rows.size(), 29u) << "more than one page";
  ASSERT_LE(rows.size(), 1024u);
  const std::string timetable = fileBytes(path("Pasken.txt"));
  EXPECT_EQ(timetable, expectedTimetableFile(reportLines(report)[0], rows));
  EXPECT_EQ(std::count(timetable.begin(), timetable.end(), '\f'), long((rows.size() - 1) / 29));
  EXPECT_EQ(fileBytes(path("Satinfo.txt")), "");
  EXPECT_FALSE(fs::exists(path("work.dat")));
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, RealisticReport,
    ::testing::Values(RealisticCase{"satinfo-2digit.txt", "passes-10sats-2days.tsv", 10},
                      RealisticCase{"satinfo-2digit.txt", "passes-10sats-2days.tsv", 0},
                      RealisticCase{"satinfo-4digit.txt", "passes-10sats-2days.tsv", 10},
                      RealisticCase{"satinfo-ja-title.txt", "passes-10sats-2days.tsv", 10},
                      RealisticCase{"satinfo-noblank.txt", "passes-10sats-2days.tsv", 10},
                      RealisticCase{"satinfo-big.txt", "passes-big.tsv", 5}),
    [](const ::testing::TestParamInfo<RealisticCase>& info) {
      std::string name = std::string(info.param.report).substr(8);  // after "satinfo-"
      name = name.substr(0, name.find('.'));
      std::replace(name.begin(), name.end(), '-', '_');
      return name + "_at_" + std::to_string(info.param.threshold);
    });

class BigReport : public ::testing::TestWithParam<int> {
 protected:
  std::string path(const char* name) const { return folder.path() + "/" + name; }
  TemporaryFolder folder;
};

// At 0 degrees the big report keeps 1,199 passes and at 4 degrees 1,036: the 1026th kept pass
// finds no slot in the key table.
TEST_P(BigReport, StopsAtThe1026thKeptPass) {
  const std::string report = fileBytes(data + "/satinfo-big.txt");
  writeFileBytes(path("Satinfo.txt"), report);
  const std::string threshold = std::to_string(GetParam());
  const RunResult result = runPasken(folder.path(), threshold + "\nN\nY\n\n");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.transcript, openingTranscript(threshold, "N", "Y") + errorLineTranscript(9, 77));
  EXPECT_FALSE(fs::exists(path("Pasken.txt")));
  EXPECT_EQ(fileBytes(path("Satinfo.txt")), report);
  EXPECT_FALSE(fs::exists(path("work.dat")));
}

INSTANTIATE_TEST_SUITE_P(Thresholds, BigReport, ::testing::Values(0, 4));

// Without a printer the first printed line fails; the file is still written, and the report
// is kept for a run that can print it.
TEST(RealisticPrint, FailsWithoutAPrinterAndStillWritesTheFile) {
  TemporaryFolder folder;
  const std::string report = fileBytes(data + "/satinfo-2digit.txt");
  writeFileBytes(folder.path() + "/Satinfo.txt", report);
  const RunResult result = runPasken(folder.path(), "10\nY\nY\n\n");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.transcript, openingTranscript("10", "Y", "Y") + orderingTranscript +
                                   errorLineTranscript(53, 191) + completionTranscript);
  EXPECT_EQ(fileBytes(folder.path() + "/Pasken.txt"),
            expectedTimetableFile(reportLines(report)[0],
                                  expectedRows("passes-10sats-2days.tsv", report, 10)));
  EXPECT_EQ(fileBytes(folder.path() + "/Satinfo.txt"), report);
  EXPECT_FALSE(fs::exists(folder.path() + "/work.dat"));
}

}  // namespace
}  // namespace pasken
