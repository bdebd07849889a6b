// pasken-report's command line: pasken-report [OPTION]... [FILE]...
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "predict/frames/station.h"
#include "predict/passes/pass_event.h"
#include "predict/time/civil_time.h"
#include "predict/time/time_zone.h"

namespace pasken::predict {

inline constexpr int longestSpanDays = 31;
inline constexpr double defaultDownlinkMHz = dopplerReferenceFrequencyHz / 1e6;
inline constexpr double highestDownlinkMHz = 300000;

struct ReportOptions {
  std::vector<std::string> elementFiles;       // FILE...: two-line element sets
  std::optional<std::string> satelliteFolder;  // --sat-dir: a folder of *.sat files
  std::vector<std::string> fetchAddresses;     // --fetch[=LIST], --source URL: data to fetch
  int fetchTimeoutSeconds = 30;                // --fetch-timeout
  std::optional<Station> station;              // --station NAME,LAT,LON,ALT
  std::optional<std::string> stationFile;      // --qth FILE
  std::vector<std::string> satellites;         // --sats: names or catalogue numbers
  std::optional<CivilTime> start;              // --start, in the report's zone; else now
  int days = 2;                                // --days
  TimeZone zone;                               // --utc-offset
  bool fourDigitYears = false;                 // --four-digit-years
  std::string output = "Satinfo.txt";          // -o; "-" is standard output
  bool force = false;                          // --force
  bool anyAge = false;                         // --any-age: elements of any epoch are used
  double downlinkMHz = defaultDownlinkMHz;     // --frequency: the Doppler column's downlink
  bool help = false;                           // --help
  bool version = false;                        // --version
};

// Raises a usage error with a one-line message for anything that is not a valid command line.
// The arguments are in `charset` (the station's name becomes Shift_JIS from it).
ReportOptions parseReportOptions(const std::vector<std::string>& arguments,
                                 const std::string& charset = "UTF-8");

// "YYYY-MM-DD HH:MM" or "YYYY-MM-DD" (00:00), a 'T' allowed instead of the blank; raises a
// usage error for anything else and for a date that does not exist.
CivilTime parseStartTime(const std::string& text);

// "NAME,LAT,LON,ALT"; the name may hold commas itself (the last three fields are the numbers).
Station parseStationOption(const std::string& text, const std::string& charset);

// The names and catalogue numbers of "--sats A,B,C"; empty items are refused.
std::vector<std::string> parseSatelliteList(const std::string& text);

// The items of the list `text` given to `option`, separated by commas; empty items are refused.
std::vector<std::string> parseCommaList(const std::string& text, const std::string& option);

}  // namespace pasken::predict
