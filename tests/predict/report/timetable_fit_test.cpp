// The elevation answer that keeps pasken's timetable within its 1024 passes, from the
// elevations as the report's TCA lines give them.
#include "predict/report/timetable_fit.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"

namespace pasken::predict {
namespace {

struct Group {
  std::size_t passes;
  double maximumElevationDeg;
};

struct Fit {
  const char* what;
  std::vector<Group> groups;
  long answer;
};

std::vector<SatelliteSection> sectionsOf(const std::vector<Group>& groups) {
  std::vector<SatelliteSection> sections;
  for (const Group& group : groups) {
    SatelliteSection section{"SAT", {}};
    PassEvents pass;
    pass.tca.elevationDeg = group.maximumElevationDeg;
    section.passes.assign(group.passes, pass);
    sections.push_back(section);
  }
  return sections;
}

class TimetableFit : public ::testing::TestWithParam<Fit> {};

TEST_P(TimetableFit, IsTheLowestAnswerThatKeeps1024AtMost) {
  const auto sections = sectionsOf(GetParam().groups);
  EXPECT_EQ(lowestFittingElevation(sections), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimetableFit,
    ::testing::Values(
        Fit{"all fit", {{1000, 3}, {24, 40}}, 0},
        Fit{"one too many at one elevation", {{1025, 10}}, 11},
        Fit{"the low ones go", {{1000, 30}, {24, 20}, {300, 2}}, 3},
        // 20 passes at 20 degrees must all go with the one that does not fit.
        Fit{"a tie across the limit", {{1010, 30}, {20, 20}, {300, 2}}, 21},
        // 10.6 is given as 11 and 10.4 as 10: pasken compares the figures of the lines.
        Fit{"rounded as the lines give them", {{1024, 10.6}, {1, 10.4}}, 11},
        Fit{"rounded up at the limit", {{1000, 30}, {25, 10.5}}, 12},
        Fit{"no answer fits", {{1100, 90}}, 91}),
    [](const auto& info) { return test::caseName(info.param.what); });

TEST(TimetableFit, CountsThePassesOfEverySection) {
  EXPECT_EQ(passCount(sectionsOf({{3, 10}, {0, 0}, {1022, 5}})), 1025u);
}

}  // namespace
}  // namespace pasken::predict
