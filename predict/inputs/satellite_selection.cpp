/*
 * Narrows a list of element sets in two ways, both taking the catalogue number as a satellite's
 * identity. selectSatellites does not compare epochs: of several sets with one number it keeps the
 * first match. To select among the newest sets, pass it the result of distinctSatellites.
 */
#include "predict/inputs/satellite_selection.h"

#include <algorithm>

#include "predict/errors/report_error.h"

namespace pasken::predict {

namespace {

bool isCatalogueNumber(const std::string& item) {
  // The limit of nine digits keeps the value within the range of std::stol; a run of ten digits is
  // treated as a name.
  return item.size() <= 9 &&
         std::all_of(item.begin(), item.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Only A to Z are changed, whatever the locale; other bytes must match exactly.
char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return lowered(x) == lowered(y);
         });
}

}  // namespace

std::vector<OrbitalElements> distinctSatellites(const std::vector<OrbitalElements>& sets) {
  std::vector<OrbitalElements> distinct;
  for (const OrbitalElements& set : sets) {
    const auto known = std::find_if(distinct.begin(), distinct.end(), [&](const auto& other) {
      return other.catalogNumber == set.catalogNumber;
    });
    // A newer set replaces the older one in its slot, so the order of first appearance holds. For
    // one satellite with epochs 10, 12 and 12, the second set is kept, because an equal epoch does
    // not replace it.
    if (known == distinct.end()) {
      distinct.push_back(set);
    } else if (set.epochJulianDate > known->epochJulianDate) {
      *known = set;
    }
  }
  return distinct;
}

std::vector<OrbitalElements> selectSatellites(const std::vector<OrbitalElements>& sets,
                                              const std::vector<std::string>& wanted) {
  if (wanted.empty()) return sets;
  std::vector<OrbitalElements> selected;
  for (const std::string& item : wanted) {
    const bool byNumber = isCatalogueNumber(item);
    bool found = false;
    // The loop goes on after a match, since several satellites may share a name.
    for (const OrbitalElements& set : sets) {
      const bool matches =
          byNumber ? set.catalogNumber == std::stol(item) : sameName(set.name, item);
      if (!matches) continue;
      found = true;
      // The same satellite may be asked for twice, say by number and by name. It keeps its first
      // position, and as found is already set, the second item is not reported as unmatched.
      const bool already = std::any_of(selected.begin(), selected.end(), [&](const auto& other) {
        return other.catalogNumber == set.catalogNumber;
      });
      if (!already) selected.push_back(set);
    }
    if (!found) {
      throw ReportError(ExitStatus::dataError,
                        "--sats: no element set " +
                            (byNumber ? "of catalogue number " + item : "named \"" + item + "\"") +
                            " in the files given");
    }
  }
  return selected;
}

}  // namespace pasken::predict
