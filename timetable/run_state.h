// What a run keeps from its start to its end: the answers, the counters, the two key tables and
// the texts that later phases show.
#pragma once

#include <string>
#include <string_view>

#include "timetable/pass_key_table.h"

namespace pasken {

// The file channels the run uses.
namespace channel {
inline constexpr int passReport = 1;  // also the work file while a record is fetched back
inline constexpr int workFile = 2;
inline constexpr int heldReport = 3;  // the pass report, held from its opening to the run's end
inline constexpr int timetableFile = 5;
}  // namespace channel

inline constexpr std::string_view passReportName = "Satinfo.txt";
inline constexpr std::string_view timetableFileName = "Pasken.txt";

// A satellite name is always 8 bytes; before the report's first section heading it is blank.
inline constexpr int satelliteNameLength = 8;

struct RunState {
  std::string reportFileName;
  double elevationThreshold = 0;  // single precision
  std::string printAnswer;
  std::string fileAnswer;
  int keptPassCount = 0;
  double pageNumber = 1;      // the printer's page counter, single precision
  double filePageNumber = 1;  // the file's page counter, single precision
  int rowsOnPage = 0;
  std::string reportFirstLine;
  std::string satelliteName = std::string(satelliteNameLength, ' ');
  PassKeyTable keyTable;
  PassKeyTable orderedKeys;
  int errorStep = 0;
};

}  // namespace pasken
