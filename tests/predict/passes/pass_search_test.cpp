// The pass search over elevation curves whose passes a second-by-second scan finds: every
// AOS, TCA and LOS to the second, short and grazing passes included, and the span's edges.
#include "predict/passes/pass_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace pasken::predict {
namespace {

class FunctionCurve : public ElevationCurve {
 public:
  explicit FunctionCurve(std::function<double(double)> elevation)
      : elevation_(std::move(elevation)) {}
  ElevationSample at(std::int64_t second) override {
    ++samples;
    const double t = static_cast<double>(second);
    return {elevation_(t), (elevation_(t + 0.01) - elevation_(t - 0.01)) / 0.02};
  }
  double elevation(std::int64_t second) const { return elevation_(static_cast<double>(second)); }
  int samples = 0;

 private:
  std::function<double(double)> elevation_;
};

// The passes by the definition, second by second.
std::vector<Pass> scannedPasses(const FunctionCurve& curve, std::int64_t start, std::int64_t end) {
  std::vector<Pass> passes;
  bool up = curve.elevation(start - 1) >= 0;
  bool counted = false;
  Pass pass;
  double highest = 0;
  for (std::int64_t second = start; second < end || up; ++second) {
    const double elevation = curve.elevation(second);
    if (!up && elevation >= 0 && second < end) {
      pass = {second, second, second};
      highest = elevation;
      counted = true;
    } else if (elevation >= 0 && counted && elevation > highest) {
      highest = elevation;
      pass.tca = second;
    } else if (up && elevation < 0 && counted) {
      pass.los = second - 1;
      passes.push_back(pass);
      counted = false;
    }
    up = elevation >= 0;
  }
  return passes;
}

void expectSamePasses(const std::vector<Pass>& found, const std::vector<Pass>& expected) {
  ASSERT_EQ(found.size(), expected.size());
  for (std::size_t i = 0; i < found.size(); ++i) {
    EXPECT_EQ(found[i].aos, expected[i].aos) << "pass " << i;
    EXPECT_EQ(found[i].tca, expected[i].tca) << "pass " << i;
    EXPECT_EQ(found[i].los, expected[i].los) << "pass " << i;
  }
}

constexpr double pi = 3.14159265358979323846;

// Revolutions of 95 minutes whose highest points wander slowly between 12 degrees below the
// horizon and 18 above it, so that some passes are long, some short, some graze the horizon
// and some never reach it.
double orbitLike(double t) {
  const double highest = 3 + 15 * std::sin(2 * pi * t / 25000);
  return (highest + 25) * (std::cos(2 * pi * t / 5700) + 1) / 2 - 25;
}

TEST(PassSearch, FindsWhatTheSecondBySecondScanFinds) {
  FunctionCurve curve(orbitLike);
  const std::int64_t start = 1000, end = start + 3 * 86400;
  const std::vector<Pass> expected = scannedPasses(curve, start, end);
  ASSERT_GT(expected.size(), 15u);
  const PassSearch search = findPasses(curve, start, end);
  expectSamePasses(search.passes, expected);
  EXPECT_FALSE(search.aboveAllTheSpan);
  EXPECT_FALSE(search.unendedPassAos.has_value());
  EXPECT_LT(curve.samples, 3 * 86400 / 20) << "samples, not every second";
}

TEST(PassSearch, FindsAPassShorterThanTheSampleIntervalAndNoneBelowTheHorizon) {
  // Up from 1003 to 1057 (0.3 degrees at most); the samples at 999 and 1059 are both below.
  FunctionCurve shortPass([](double t) { return 0.3 - std::pow((t - 1030) / 50, 2); });
  const std::vector<Pass> expected = scannedPasses(shortPass, 1000, 2000);
  ASSERT_EQ(expected.size(), 1u);
  expectSamePasses(findPasses(shortPass, 1000, 2000, {60, 86400}).passes, expected);

  FunctionCurve justBelow([](double t) { return -0.001 - std::pow((t - 1030) / 50, 2); });
  EXPECT_TRUE(findPasses(justBelow, 1000, 2000, {60, 86400}).passes.empty());
}

TEST(PassSearch, KeepsToTheSpanWithPassesInFull) {
  // A pass every 1000 s, each up from 400 s to 600 s of its period, reaching 0 degrees
  // exactly at those whole seconds.
  FunctionCurve curve([](double t) {
    return 10 * std::cos(2 * pi * (std::fmod(t, 1000) - 500) / 1000) -
           10 * std::cos(2 * pi * 100 / 1000);
  });
  // In progress at the start (400..600): left out; the pass from 1400 starts in the span, and
  // so does the one from 2400 (the last second of the span), which ends after it.
  const PassSearch search = findPasses(curve, 500, 2401);
  EXPECT_EQ(search.losOfPassInProgress, 600);
  ASSERT_EQ(search.passes.size(), 2u);
  EXPECT_EQ(search.passes[0].aos, 1400);
  EXPECT_EQ(search.passes[0].tca, 1500);
  EXPECT_EQ(search.passes[0].los, 1600);
  EXPECT_EQ(search.passes[1].aos, 2400);
  EXPECT_EQ(search.passes[1].los, 2600);
  // A span that begins at an AOS has that pass; one that ends at an AOS does not.
  const PassSearch fromAos = findPasses(curve, 1400, 2400);
  ASSERT_EQ(fromAos.passes.size(), 1u);
  EXPECT_EQ(fromAos.passes[0].aos, 1400);
}

TEST(PassSearch, SatellitesThatNeverRiseOrNeverSet) {
  FunctionCurve below([](double t) { return -5 + std::sin(t / 1000); });
  PassSearch search = findPasses(below, 0, 86400);
  EXPECT_TRUE(search.passes.empty());
  EXPECT_FALSE(search.aboveAllTheSpan);
  EXPECT_FALSE(search.losOfPassInProgress.has_value());

  FunctionCurve above([](double t) { return 20 + std::sin(t / 1000); });
  search = findPasses(above, 0, 86400);
  EXPECT_TRUE(search.passes.empty());
  EXPECT_TRUE(search.aboveAllTheSpan);
  EXPECT_FALSE(search.losOfPassInProgress.has_value());

  // Up at the start, sets at 5000 and rises only after the span: neither stays above nor
  // has a pass, but its pass in progress is named by its LOS.
  FunctionCurve setting([](double t) { return std::cos(2 * pi * (t + 5000) / 40000) * 10; });
  search = findPasses(setting, 0, 20000);
  EXPECT_TRUE(search.passes.empty());
  EXPECT_FALSE(search.aboveAllTheSpan);
  EXPECT_EQ(search.losOfPassInProgress, 5000);
  EXPECT_FALSE(search.unendedPassAos.has_value());

  // Below at the start, rising only after the span ends: no pass, and not above all the span.
  FunctionCurve risingLate([](double t) { return (t - 30000) / 100; });
  search = findPasses(risingLate, 0, 29990);
  EXPECT_TRUE(search.passes.empty());
  EXPECT_FALSE(search.aboveAllTheSpan);
  EXPECT_FALSE(search.losOfPassInProgress.has_value());

  // Rises an hour into the span and stays up.
  FunctionCurve staying([](double t) { return std::atan((t - 3600) / 600); });
  search = findPasses(staying, 0, 86400, {60, 2 * 86400});
  EXPECT_TRUE(search.passes.empty());
  ASSERT_TRUE(search.unendedPassAos.has_value());
  EXPECT_EQ(*search.unendedPassAos, 3600);
}

TEST(PassSearch, TheHighestOfSeveralPeaksIsTheTca) {
  // A long pass with two high points, the second higher.
  FunctionCurve curve(
      [](double t) { return 30 * std::sin(pi * t / 4000) + 8 * std::sin(pi * t / 500) - 1; });
  const std::vector<Pass> expected = scannedPasses(curve, 1, 3000);
  ASSERT_EQ(expected.size(), 1u);
  expectSamePasses(findPasses(curve, 1, 3000).passes, expected);
}

}  // namespace
}  // namespace pasken::predict
