// The timetable as the rules of the timetable make it from its rows: 29 rows a page, every page
// opened by its page mark and the two headings. Pasken.txt writes every empty line twice and
// ends with the end-of-file byte; the printer prints each page on a sheet of its own.
#pragma once

#include <string>
#include <vector>

namespace pasken::test {

inline const std::string crLf = "\r\n";

std::string expectedHeadingLine1();
std::string expectedHeadingLine2();

// An empty line of the timetable, as the file writes it.
std::string fileEmptyLines(int count);

std::string expectedPageLine(int page, const std::string& reportFirstLine);

std::string expectedTimetableFile(const std::string& reportFirstLine,
                                  const std::vector<std::string>& rows);

// The lines of printed page `page` (from 1) down to its last row; empty lines are empty.
std::vector<std::string> expectedPrintedPage(int page, const std::string& reportFirstLine,
                                             const std::vector<std::string>& rows);

}  // namespace pasken::test
