// The text of the timetable: compass names, the row of one pass, the heading lines and the page
// lines, 29 rows a page. Both sinks, paper and file, share it.
#pragma once

#include <string>
#include <string_view>

#include "timetable/step_entry.h"
#include "timetable/step_numbers.h"

namespace pasken {

inline constexpr int rowsPerPage = 29;

// The four-byte name of the compass point of an azimuth given as text (leading blanks allowed).
std::string compassName(std::string_view azimuthText, StepEntry enterStep);

// The row of a pass, in the three parts that are printed one after the other: 7 blanks and the
// name, AOS date, time and direction; the TCA time, direction and maximum elevation; 3 blanks
// and the LOS time and direction. 76 bytes in all for a well-formed record.
struct TimetableRow {
  std::string aosPart;
  std::string tcaPart;
  std::string losPart;

  std::string text() const { return aosPart + tcaPart + losPart; }
};

// The record's three direction fields are replaced by compass names, and the row is cut from
// the result.
TimetableRow buildTimetableRow(std::string record, const RowSteps& steps, StepEntry enterStep);

// The page line of page 1: the first line of the pass report followed by " - 1 -".
std::string firstPageLine(std::string_view reportFirstLine);
// What stands before the page number on the page line of a later page: 73 blanks and "-".
std::string laterPageLineStart();

}  // namespace pasken
