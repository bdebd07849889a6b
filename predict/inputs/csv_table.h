// Comma-separated values as spreadsheets and element data sources write them: fields between
// commas, a field in double quotes holding commas, line ends and doubled quotes ("") as they
// are, rows ended by LF or CR LF.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pasken::predict {

struct CsvRow {
  std::size_t line;  // the line the row begins on, from 1
  std::vector<std::string> fields;
};

// The rows of `text`, empty lines left out. Raises a data error naming `fileName` and the line
// for a quoted field that is not closed or is followed by anything but a comma or a line end.
std::vector<CsvRow> csvRowsOf(std::string_view text, const std::string& fileName);

}  // namespace pasken::predict
