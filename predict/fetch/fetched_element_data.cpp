/*
 * Runs bytes through the element reader and turns an empty result into a data error, so that a
 * caller gets at least one element set or an exception.
 */
#include "predict/fetch/fetched_element_data.h"

#include "predict/errors/report_error.h"
#include "predict/inputs/element_data_reader.h"
#include "predict/inputs/input_text.h"

namespace pasken::predict {

std::vector<OrbitalElements> readFetchedElementData(std::string_view bytes,
                                                    const std::string& name) {
  // Checked before the reader so that blank data gets its own message.
  if (trimmed(bytes).empty()) throw ReportError(ExitStatus::dataError, name + " is empty");
  std::vector<OrbitalElements> sets = readElementData(bytes, name);
  if (sets.empty()) throw ReportError(ExitStatus::dataError, name + " holds no element set");
  return sets;
}

}  // namespace pasken::predict
