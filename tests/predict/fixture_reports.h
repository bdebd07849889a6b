// The realistic pass reports and pass lists of tests/data, and the element sets they were
// computed from (tests/predict/data), taken apart for the tests of pasken-report.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "predict/report/pass_report.h"

namespace pasken::test {

inline const std::string reportData = PASKEN_TEST_DATA;
inline const std::string elementData = PREDICT_TEST_DATA;

// The station and span of every fixture report: Tokyo from 2018-01-21 00:00 JST.
inline constexpr double tokyoLatitude = 35.68;
inline constexpr double tokyoLongitude = 139.77;
inline constexpr double tokyoAltitudeM = 40;
inline constexpr std::int64_t fixtureStart = 1516460400;  // 2018-01-20 15:00:00 UTC

// The ISS's two-line set of the fixtures' element data, epoch 2018-01-20.
inline const std::string issLine1 =
    "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992";
inline const std::string issLine2 =
    "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614";

// The satellites' sections of a report as the layout's input: names, and each event's time
// (read as Japan time), azimuth, elevation, range, range rate, height and orbit number. The
// range rate is one that gives both the printed range rate and the Doppler figure.
std::vector<predict::SatelliteSection> sectionsOfReport(const std::string& report);

// The lines of a CR LF text, without their ends.
std::vector<std::string> crLfLines(const std::string& text);

// A pass of a pass list (tests/data/passes-*.tsv) with its times as seconds, UTC.
struct TimedPass {
  std::string satellite;
  std::int64_t aos = 0, tca = 0, los = 0;
  int aosAzimuth = 0, tcaAzimuth = 0, losAzimuth = 0, maximumElevation = 0;
};

std::vector<TimedPass> timedPasses(const std::string& listName);

}  // namespace pasken::test
