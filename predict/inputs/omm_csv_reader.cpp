/*
 * Pairs each data row with the header's column names by position, which is why the columns may
 * come in any order, and hands the resulting OmmRecord to elementsOfOmm for checking and
 * conversion. The first bad row raises an error, so a caller gets all the sets or none.
 */
#include "predict/inputs/omm_csv_reader.h"

#include "predict/errors/report_error.h"
#include "predict/inputs/csv_table.h"
#include "predict/inputs/input_text.h"
#include "predict/inputs/omm_record.h"

namespace pasken::predict {

std::vector<OrbitalElements> readOmmCsv(std::string_view text, const std::string& fileName) {
  const std::vector<CsvRow> rows = csvRowsOf(text, fileName);
  // A header alone is one row and holds no record; the test also keeps rows[0] valid for an empty
  // text.
  if (rows.size() < 2) {
    throw ReportError(ExitStatus::dataError, fileName + ": no element set in the file");
  }
  std::vector<std::string> columns;
  for (const std::string& name : rows[0].fields) columns.emplace_back(trimmed(name));
  std::vector<OrbitalElements> sets;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const CsvRow& row = rows[r];
    const std::string where = fileName + ":" + std::to_string(row.line);
    // Must come before the pairing loop, which indexes the row by the header's columns and would
    // read past the end of a shorter row.
    if (row.fields.size() != columns.size()) {
      throw ReportError(ExitStatus::dataError,
                        where + ": the row has " + std::to_string(row.fields.size()) +
                            " fields, the header " + std::to_string(columns.size()));
    }
    OmmRecord record{where, {}};
    for (std::size_t c = 0; c < columns.size(); ++c) {
      record.fields.emplace_back(columns[c], std::string(trimmed(row.fields[c])));
    }
    sets.push_back(elementsOfOmm(record));
  }
  return sets;
}

}  // namespace pasken::predict
