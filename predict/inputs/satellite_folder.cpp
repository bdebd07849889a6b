/*
 * Reads satellites from key files, one to a file. readSatelliteFolder gathers and sorts the *.sat
 * paths, then calls readSatelliteFile on each, which leaves the decoding of the two lines to
 * parseElementSet. An error in one file ends the whole read.
 */
#include "predict/inputs/satellite_folder.h"

#include <algorithm>
#include <filesystem>

#include "predict/errors/report_error.h"
#include "predict/inputs/element_set_reader.h"
#include "predict/inputs/key_file.h"

namespace pasken::predict {

OrbitalElements readSatelliteFile(const std::string& path) {
  const KeyFile file = KeyFile::read(path);
  OrbitalElements elements =
      parseElementSet(file.value("NAME"), file.value("TLE1"), file.value("TLE2"),
                      file.where("TLE1"), file.where("TLE2"));
  // parseElementSet is given the places of the two lines but not of the name, so that one is
  // filled in afterwards.
  elements.nameWhere = file.where("NAME");
  return elements;
}

std::vector<OrbitalElements> readSatelliteFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> paths;
  std::error_code error;
  // With an error_code the constructor reports failure there instead of throwing, so it can be
  // raised as a ReportError.
  fs::directory_iterator entries(folder, error);
  if (error) {
    throw ReportError(ExitStatus::noInput,
                      "cannot read the folder " + folder + ": " + error.message());
  }
  // Named as the folder was given, with a slash on every system, in messages.
  const std::string prefix =
      folder.ends_with('/') || folder.ends_with('\\') ? folder : folder + "/";
  for (const fs::directory_entry& entry : entries) {
    // The comparison is exact, so "ISS.SAT" is passed over.
    if (entry.path().extension() == ".sat") {
      paths.push_back(prefix + entry.path().filename().string());
    }
  }
  // Directory iteration has no specified order; sorting makes the result repeatable.
  std::sort(paths.begin(), paths.end());
  if (paths.empty()) {
    throw ReportError(ExitStatus::noInput, "no satellite file (*.sat) in the folder " + folder);
  }
  std::vector<OrbitalElements> sets;
  for (const std::string& path : paths) sets.push_back(readSatelliteFile(path));
  return sets;
}

}  // namespace pasken::predict
