/*
 * Builds a Station from a key file: the name goes through shiftJisOf, the coordinates through
 * numberOf. The ranges are checked last, once the position is filled in and the height is in
 * kilometres.
 */
#include "predict/inputs/station_file.h"

#include <filesystem>

#include "predict/inputs/input_text.h"
#include "predict/inputs/key_file.h"
#include "predict/inputs/shift_jis_text.h"

namespace pasken::predict {

namespace {

double numberOf(const KeyFile& file, std::string_view key) {
  const std::string text = file.value(key);
  const std::optional<double> value = decimalValue(text);
  if (!value) {
    throw ReportError(ExitStatus::dataError,
                      file.where(key) + ": " + std::string(key) + "=" + text + " is not a number");
  }
  return *value;
}

}  // namespace

Station readStationFile(const std::string& path) {
  const KeyFile file = KeyFile::read(path);
  std::string name = file.value("LOCATION");
  // Applies only to an empty "LOCATION=", as a file without the key has already raised an error;
  // "tokyo.qth" then gives "tokyo".
  if (name.empty()) name = std::filesystem::path(path).stem().string();
  Station station;
  station.name = shiftJisOf(name, fileCharset, ExitStatus::dataError, file.where("LOCATION"));
  station.position.latitudeDeg = numberOf(file, "LAT");
  station.position.longitudeDeg = numberOf(file, "LON");
  // ALT is in metres, so 250 becomes 0.25 km.
  station.position.heightKm = numberOf(file, "ALT") / 1000;
  checkStationRanges(station, ExitStatus::dataError, path);
  return station;
}

}  // namespace pasken::predict
