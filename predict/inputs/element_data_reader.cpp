/*
 * Finds out which form of element data a text holds and hands the whole text to the reader of that
 * form. The first line that is neither empty nor a KVN comment decides; later lines are not looked
 * at. What matches no other form goes to the two-line reader.
 */
#include "predict/inputs/element_data_reader.h"

#include "predict/inputs/element_set_reader.h"
#include "predict/inputs/input_text.h"
#include "predict/inputs/omm_csv_reader.h"
#include "predict/inputs/omm_json_reader.h"
#include "predict/inputs/omm_kvn_reader.h"
#include "predict/inputs/omm_xml_reader.h"

namespace pasken::predict {

namespace {

// Changes ASCII letters only, whatever the locale.
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether a comma-separated line names an EPOCH or NORAD_CAT_ID column (in any letter case,
// quoted or not).
bool isOmmHeader(std::string_view line) {
  // A line without a comma could as well be a satellite's name line, so a single column does not
  // count as a header.
  if (line.find(',') == std::string_view::npos) return false;
  while (true) {
    const auto comma = line.find(',');
    std::string_view name = trimmed(line.substr(0, comma));
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
      name = name.substr(1, name.size() - 2);
    }
    std::string column;
    for (char c : name) column.push_back(upper(c));
    if (column == "EPOCH" || column == "NORAD_CAT_ID") return true;
    // The last column has no comma after it. Without this return, npos + 1 would wrap to 0,
    // nothing would be removed and the loop would not end.
    if (comma == std::string_view::npos) return false;
    line.remove_prefix(comma + 1);
  }
}

}  // namespace

ElementDataForm elementDataFormOf(std::string_view text) {
  for (const std::string_view line : linesOf(text)) {
    const std::string_view content = trimmed(line);
    if (content.empty()) continue;
    if (content.front() == '[' || content.front() == '{') return ElementDataForm::ommJson;
    if (content.front() == '<') return ElementDataForm::ommXml;
    if (content.starts_with("COMMENT")) continue;
    if (content.starts_with("CCSDS_OMM_VERS")) return ElementDataForm::ommKvn;
    return isOmmHeader(content) ? ElementDataForm::ommCsv : ElementDataForm::twoLineSets;
  }
  // Reached when no line decides, as in an empty text, which the two-line reader then reports as
  // having no element set.
  return ElementDataForm::twoLineSets;
}

std::vector<OrbitalElements> readElementData(std::string_view text, const std::string& fileName) {
  switch (elementDataFormOf(text)) {
    case ElementDataForm::ommCsv:
      return readOmmCsv(text, fileName);
    case ElementDataForm::ommJson:
      return readOmmJson(text, fileName);
    case ElementDataForm::ommXml:
      return readOmmXml(text, fileName);
    case ElementDataForm::ommKvn:
      return readOmmKvn(text, fileName);
    case ElementDataForm::twoLineSets:
      break;
  }
  return readElementSets(text, fileName);
}

}  // namespace pasken::predict
