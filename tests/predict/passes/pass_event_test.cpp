// The report's orbit-number and Doppler figures, against every event line of the 43-satellite
// report and the element sets it was computed from.
#include "predict/passes/pass_event.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "predict/inputs/element_set_reader.h"
#include "tests/predict/fixture_reports.h"
#include "tests/support/temporary_folder.h"

namespace pasken::predict {
namespace {

TEST(OrbitNumber, IsTheReportsOnEveryEventLine) {
  const std::string file = test::elementData + "/tle-43sats-2018-01.txt";
  std::map<std::string, OrbitalElements> byName;
  for (const OrbitalElements& set : readElementSets(test::fileBytes(file), file)) {
    byName[set.name] = set;
  }
  const auto sections =
      test::sectionsOfReport(test::fileBytes(test::reportData + "/satinfo-big.txt"));
  ASSERT_EQ(sections.size(), 43u);
  int events = 0;
  for (const SatelliteSection& section : sections) {
    const OrbitalElements& elements = byName.at(section.name);
    for (const PassEvents& pass : section.passes) {
      for (const PassEvent* event : {&pass.aos, &pass.tca, &pass.los}) {
        ASSERT_EQ(orbitNumberAt(elements, event->time), event->orbitNumber)
            << section.name << " at " << event->time;
        ++events;
      }
    }
  }
  EXPECT_EQ(events, 3 * 1199);
}

TEST(DopplerShift, IsThatOf437Point8MegahertzOnEveryEventLine) {
  std::istringstream report(test::fileBytes(test::reportData + "/satinfo-big.txt"));
  int events = 0;
  for (std::string line; std::getline(report, line);) {
    if (line.rfind("AOS ", 0) != 0 && line.rfind("TCA ", 0) != 0 && line.rfind("LOS ", 0) != 0)
      continue;
    std::istringstream fields(line.substr(37));
    double range = 0, rangeRate = 0, height = 0, doppler = 0;
    fields >> range >> rangeRate >> height >> doppler;
    // The range rate is given to the metre a second, about 1.5 Hz of shift.
    EXPECT_NEAR(dopplerShiftHz(rangeRate), doppler, 0.5 + 0.0005 * 1460.4) << line;
    ++events;
  }
  EXPECT_EQ(events, 3 * 1199);
  EXPECT_NEAR(dopplerShiftHz(-1.0), 1460.35, 0.01);  // approaching: shifted up
}

}  // namespace
}  // namespace pasken::predict
