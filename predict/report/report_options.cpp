/*
 * Turns the command line's arguments into a ReportOptions, or raises a usage error that names the
 * option at fault. parseReportOptions walks the arguments once, splits each into a name and an
 * optional attached value, and hands the value to the parser for its kind. Checks that involve
 * several options, such as where the station comes from, wait until the walk is over, so the order
 * of options does not matter to them. A repeated option with a single value keeps the last one,
 * while element files and fetch addresses accumulate.
 */
#include "predict/report/report_options.h"

#include <algorithm>
#include <cstdlib>

#include "predict/errors/report_error.h"
#include "predict/fetch/element_sources.h"
#include "predict/inputs/input_text.h"
#include "predict/inputs/shift_jis_text.h"

namespace pasken::predict {

namespace {

[[noreturn]] void usageError(const std::string& message) {
  throw ReportError(ExitStatus::usage, message);
}

// A plain range test holds for every char, including the negative values that bytes above 127 may
// have, for which std::isdigit is undefined.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a run of exactly `count` digits at `position` of `text`, or -1.
int fixedDigits(const std::string& text, std::size_t position, std::size_t count) {
  // A text that is too short gives -1 like a wrong character, so callers can ask for fields
  // without first testing the length.
  if (position + count > text.size()) return -1;
  int value = 0;
  for (std::size_t i = position; i < position + count; ++i) {
    if (!isDigit(text[i])) return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// A whole number from `lowest` to `highest` given to `option`, counted in `unit`.
int parseWholeNumber(const std::string& text, const std::string& option, int lowest, int highest,
                     const std::string& unit) {
  int number = 0;
  // At most three characters are taken, leading zeros included: "007" gives 7 but "0007" is
  // refused. Signs and blanks are refused as well.
  bool valid = !text.empty() && text.size() <= 3;
  for (char c : text) {
    valid = valid && isDigit(c);
    number = number * 10 + (c - '0');
  }
  if (!valid || number < lowest || number > highest) {
    usageError(option + ": \"" + text + "\" is not a whole number of " + unit + " from " +
               std::to_string(lowest) + " to " + std::to_string(highest));
  }
  return number;
}

// Keeps the order in which addresses were first given and drops exact repeats, so that naming a
// group twice adds it once.
void addAddress(std::vector<std::string>& addresses, const std::string& address) {
  if (std::find(addresses.begin(), addresses.end(), address) == addresses.end()) {
    addresses.push_back(address);
  }
}

// A downlink frequency in MHz: a decimal above 0 and up to the highest the column can hold.
double parseDownlinkMHz(const std::string& text) {
  const std::optional<double> value = decimalValue(trimmed(text));
  if (!value || *value <= 0 || *value > highestDownlinkMHz) {
    usageError("--frequency: \"" + text + "\" is not a frequency in MHz above 0 and up to " +
               std::to_string(static_cast<int>(highestDownlinkMHz)));
  }
  return *value;
}

}  // namespace

// Fields are read at fixed places: in "2018-01-21 00:00" the month starts at 5, the day at 8, the
// hour at 11 and the minute at 14. A date alone means midnight.
CivilTime parseStartTime(const std::string& text) {
  CivilTime time;
  time.year = fixedDigits(text, 0, 4);
  time.month = fixedDigits(text, 5, 2);
  time.day = fixedDigits(text, 8, 2);
  // The separators are looked at last: a day that was found proves that the text has at least ten
  // characters.
  bool valid =
      time.year >= 0 && time.month >= 0 && time.day >= 0 && text[4] == '-' && text[7] == '-';
  if (valid && text.size() == 10) {
    time.hour = 0;
    time.minute = 0;
  } else {
    time.hour = fixedDigits(text, 11, 2);
    time.minute = fixedDigits(text, 14, 2);
    // The length is tested before the characters at 10 and 13 are read, which also refuses
    // anything after the minutes, such as seconds.
    valid = valid && text.size() == 16 && (text[10] == ' ' || text[10] == 'T') && text[13] == ':' &&
            time.hour >= 0 && time.hour < 24 && time.minute >= 0 && time.minute < 60;
  }
  if (!valid || !isValidDate(time.year, time.month, time.day)) {
    usageError("--start: \"" + text + "\" is not a date and time such as \"2018-01-21 00:00\"");
  }
  if (time.year < 1960 || time.year > 2099) {
    usageError("--start: " + text + " is outside the years 1960 to 2099");
  }
  return time;
}

Station parseStationOption(const std::string& text, const std::string& charset) {
  // The numbers are the last three fields, so that the name may hold commas.
  std::vector<std::string> parts;
  // Works from the right, with end as the comma that closes the part still unread: "Home,
  // Tokyo,35.68,139.77,40" yields 40, then 139.77, then 35.68, and leaves "Home, Tokyo" as the
  // name.
  std::size_t end = text.size();
  for (int field = 0; field < 3; ++field) {
    // With end at 0, as for ",1,2", end - 1 would wrap round and the search would find the last
    // comma again.
    const auto comma = end == 0 ? std::string::npos : text.rfind(',', end - 1);
    if (comma == std::string::npos) {
      usageError("--station: \"" + text + "\" is not NAME,LAT,LON,ALT");
    }
    // Inserted at the front, so that parts ends up in the order latitude, longitude, altitude.
    parts.insert(parts.begin(), text.substr(comma + 1, end - comma - 1));
    end = comma;
  }
  const std::string name(trimmed(std::string_view(text).substr(0, end)));
  if (name.empty()) usageError("--station: the station's name is empty");
  double values[3];
  static constexpr const char* names[] = {"latitude", "longitude", "altitude"};
  for (int i = 0; i < 3; ++i) {
    const std::optional<double> value = decimalValue(trimmed(parts[i]));
    if (!value)
      usageError("--station: the " + std::string(names[i]) + " \"" + parts[i] +
                 "\" is not a number");
    values[i] = *value;
  }
  Station station;
  station.name = shiftJisOf(name, charset, ExitStatus::usage, "--station");
  // The altitude is given in metres and stored in kilometres: 40 becomes 0.04.
  station.position = {values[0], values[1], values[2] / 1000};
  checkStationRanges(station, ExitStatus::usage, "--station");
  return station;
}

std::vector<std::string> parseSatelliteList(const std::string& text) {
  return parseCommaList(text, "--sats");
}

// Blanks around items are dropped. An empty item is an error, so an empty text, "a,,b" and a
// trailing comma are all refused, and the result holds at least one item.
std::vector<std::string> parseCommaList(const std::string& text, const std::string& option) {
  std::vector<std::string> items;
  std::size_t begin = 0;
  for (;;) {
    const auto comma = text.find(',', begin);
    const std::string item(trimmed(std::string_view(text).substr(
        begin, comma == std::string::npos ? std::string::npos : comma - begin)));
    if (item.empty()) usageError(option + ": \"" + text + "\" has an empty item");
    items.push_back(item);
    if (comma == std::string::npos) break;
    begin = comma + 1;
  }
  return items;
}

ReportOptions parseReportOptions(const std::vector<std::string>& arguments,
                                 const std::string& charset) {
  ReportOptions options;
  bool optionsEnded = false;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string& argument = arguments[index];
    // A lone "-" and an empty argument count as element files, as does everything after "--", even
    // when it starts with a dash.
    if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-') {
      options.elementFiles.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    // "--days=3" splits into "--days" and "3", and "-oout.txt" into "-o" and "out.txt". "--days="
    // attaches an empty value, which differs from none: the next argument is then not taken.
    std::string name = argument;
    std::optional<std::string> attached;
    if (argument.starts_with("--")) {
      const auto equals = argument.find('=');
      if (equals != std::string::npos) {
        name = argument.substr(0, equals);
        attached = argument.substr(equals + 1);
      }
    } else if (argument.size() > 2 && argument[1] == 'o') {
      name = "-o";
      attached = argument.substr(2);
    }
    const auto flag = [&](bool& value) {
      if (attached) usageError(name + " takes no value");
      value = true;
    };
    // Without an attached value this consumes the next argument by moving the loop's index, so an
    // option may call it only once. The argument is taken even if it starts with a dash, which
    // lets "-o -" work.
    const auto value = [&]() -> std::string {
      if (attached) return *attached;
      if (index + 1 == arguments.size()) usageError(name + " needs a value");
      return arguments[++index];
    };
    if (name == "--help" || name == "-h") {
      flag(options.help);
    } else if (name == "--version") {
      flag(options.version);
    } else if (name == "--four-digit-years") {
      flag(options.fourDigitYears);
    } else if (name == "--force") {
      flag(options.force);
    } else if (name == "--any-age") {
      flag(options.anyAge);
    } else if (name == "--frequency") {
      options.downlinkMHz = parseDownlinkMHz(value());
    } else if (name == "--station") {
      options.station = parseStationOption(value(), charset);
    } else if (name == "--qth") {
      options.stationFile = value();
    } else if (name == "--sat-dir") {
      options.satelliteFolder = value();
    } else if (name == "--sats") {
      options.satellites = parseSatelliteList(value());
    } else if (name == "--fetch") {
      // The value of --fetch is optional and so must be attached: in "--fetch NAME" the default
      // group is fetched and NAME is read as an element file.
      const std::vector<std::string> items = attached
                                                 ? parseCommaList(*attached, name)
                                                 : std::vector<std::string>{defaultElementGroup};
      for (const std::string& item : items)
        addAddress(options.fetchAddresses, celestrakAddressOf(item));
    } else if (name == "--source") {
      const std::string address = value();
      checkSourceAddress(address);
      addAddress(options.fetchAddresses, address);
    } else if (name == "--fetch-timeout") {
      options.fetchTimeoutSeconds = parseWholeNumber(value(), name, 1, 600, "seconds");
    } else if (name == "--start") {
      options.start = parseStartTime(value());
    } else if (name == "--days") {
      options.days = parseWholeNumber(value(), name, 1, longestSpanDays, "days");
    } else if (name == "--utc-offset") {
      options.zone = TimeZone::parse(value());
    } else if (name == "-o" || name == "--output") {
      options.output = value();
      if (options.output.empty()) usageError(name + " needs a file name");
    } else {
      usageError("unknown option " + name + " (see pasken-report --help)");
    }
  }
  // Help and version need neither a station nor element sets, so they return before those checks;
  // an invalid option beside them is still refused above.
  if (options.help || options.version) return options;
  if (options.station && options.stationFile) {
    usageError("--station and --qth both give the station; give one of them");
  }
  if (!options.station && !options.stationFile) {
    usageError("no station: give --station NAME,LAT,LON,ALT or --qth FILE");
  }
  // Any one of the three sources is enough, and they may be combined.
  if (options.elementFiles.empty() && !options.satelliteFolder && options.fetchAddresses.empty()) {
    usageError(
        "no element sets: name their files, a folder of *.sat files with --sat-dir, or fetch "
        "them with --fetch");
  }
  return options;
}

}  // namespace pasken::predict
