/*
 * Carries out one run from command line to written report. runPaskenReport calls run and turns a
 * ReportError from any step into a message and an exit status. Element sets from files, folder and
 * addresses are merged and narrowed to the chosen satellites, then ReportRun predicts the passes
 * of each and run composes them into one text. ReportRun shares the span, the any-age switch and
 * the error stream between its steps; its sections() comes first, since both composing and
 * noteTimetableLimit() take its result. Writing comes last, so an error in an earlier step leaves
 * no partial report.
 */
#include "predict/report/report_program.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "predict/errors/report_error.h"
#include "predict/fetch/cache_storage.h"
#include "predict/fetch/element_fetch.h"
#include "predict/inputs/element_data_reader.h"
#include "predict/inputs/input_text.h"
#include "predict/inputs/satellite_folder.h"
#include "predict/inputs/satellite_selection.h"
#include "predict/inputs/shift_jis_text.h"
#include "predict/inputs/station_file.h"
#include "predict/passes/satellite_view.h"
#include "predict/report/element_age.h"
#include "predict/report/pass_report.h"
#include "predict/report/report_file.h"
#include "predict/report/report_options.h"
#include "predict/report/timetable_fit.h"
#include "predict/time/civil_time.h"
#include "version.h"

namespace pasken::predict {

// The limits and defaults stand here as plain text, so a change to a constant such as
// longestSpanDays or timetablePasses, or to a default in ReportOptions, has to be made here too.
const char* const paskenReportUsage =
    "Usage: pasken-report [OPTION]... [FILE]...\n"
    "Compute the passes of satellites over a station from their orbital elements and write\n"
    "the pass report Satinfo.txt (Shift_JIS, CR LF) that pasken turns into a timetable.\n"
    "\n"
    "FILE holds element sets: two-line element sets, each with or without a name line\n"
    "before it (catalogue numbers of five digits or in the Alpha-5 form), or Orbit\n"
    "Mean-Elements Messages (OMM) in CSV with a header row, JSON, XML or KVN, told apart\n"
    "by their content; - is standard input. A satellite given more than once is taken at\n"
    "its newest epoch.\n"
    "\n"
    "  --station NAME,LAT,LON,ALT  the station: degrees north and east, metres\n"
    "  --qth FILE                  the station from a Gpredict station file (*.qth)\n"
    "  --sat-dir DIR               also the satellites of a folder of Gpredict *.sat files\n"
    "  --fetch[=LIST]              also fetch element sets from CelesTrak: the groups and\n"
    "                              catalogue numbers of LIST, separated by commas\n"
    "                              (default: the amateur radio satellites)\n"
    "  --source URL                also fetch element sets from URL; may be repeated\n"
    "  --fetch-timeout SECONDS     give up a source silent for that long (default 30)\n"
    "  --sats LIST                 only these satellites, in this order: names or catalogue\n"
    "                              numbers separated by commas (default: all)\n"
    "  --start \"YYYY-MM-DD HH:MM\"  the start of the span, in the report's time zone\n"
    "                              (default: now)\n"
    "  --days N                    the length of the span in days, 1 to 31 (default 2)\n"
    "  --utc-offset H              the report's time zone, hours east of UTC such as +9 or\n"
    "                              +5:30 (default +9, Japan time)\n"
    "  --four-digit-years          dates with four-digit years (81-byte event lines)\n"
    "  --frequency MHZ             the downlink whose Doppler shift the report gives\n"
    "                              (default 437.8)\n"
    "  --any-age                   also use element sets more than 60 days from the span\n"
    "  -o FILE                     write the report to FILE, - for standard output\n"
    "                              (default Satinfo.txt)\n"
    "  --force                     replace a report that is not empty (pasken empties a\n"
    "                              report once it has read it); a read-only report, or one\n"
    "                              that a pasken run holds open, is never replaced\n"
    "  --help                      show this help and exit\n"
    "  --version                   show the version and exit\n"
    "\n"
    "Every pass whose AOS falls in the span is given in full. A satellite that has no pass in\n"
    "the span, or whose elements fail, is named on standard error and left out. Element sets\n"
    "whose epoch lies more than 14 days from the span are named with their age; more than 60\n"
    "days away they are left out unless --any-age is given. A report of more than 1024 passes\n"
    "is named with the lowest elevation answer that keeps pasken's timetable within 1024.\n"
    "\n"
    "Fetched data is kept in $XDG_CACHE_HOME/pasken (~/.cache/pasken; on Windows\n"
    "%LOCALAPPDATA%\\pasken); each address is asked at most once every two hours, and only for\n"
    "what changed. When a source fails, the data fetched from it before is used, and a warning\n"
    "says how old it is.\n"
    "\n"
    "Example: pasken-report --qth ~/.config/Gpredict/home.qth \\\n"
    "           --sat-dir ~/.config/Gpredict/satdata --sats 25544,43017 && pasken\n"
    "\n"
    "Exit status: 0 written; 64 wrong command line; 65 bad data, or no satellite left; 66 an\n"
    "input cannot be read; 69 a source cannot be fetched and nothing was fetched from it\n"
    "before; 73 the report may not be replaced (not read yet, read-only, held by pasken, or\n"
    "not a regular file); 74 writing failed.\n";

namespace {

// 64 bits wide, so that products with a number of days are reckoned in 64 bits.
constexpr std::int64_t secondsPerDay = 86400;

// The text of an element file; "-" is standard input.
std::string elementFileText(const std::string& file, std::istream& input) {
  if (file != standardInputName) return readInputFile(file);
  // Stream-buffer iterators take every byte as it comes, blanks and line ends included, where
  // reading with >> would skip them.
  std::string text{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
  if (input.bad()) throw ReportError(ExitStatus::noInput, "cannot read standard input");
  return withoutEndOfFileMark(std::move(text));
}

// Local inputs are read before any address is asked, so an unreadable file ends the run without a
// fetch. The sets keep the order of their sources until distinctSatellites sees them.
std::vector<OrbitalElements> readAllElementSets(const ReportOptions& options, std::istream& input,
                                                std::int64_t now, std::ostream& errors) {
  std::vector<OrbitalElements> sets;
  for (const std::string& file : options.elementFiles) {
    const std::string text = elementFileText(file, input);
    // The returned container lives until the loop ends, so its sets can be moved out instead of
    // copied.
    for (OrbitalElements& set : readElementData(text, inputFileName(file))) {
      sets.push_back(std::move(set));
    }
  }
  if (options.satelliteFolder) {
    for (OrbitalElements& set : readSatelliteFolder(*options.satelliteFolder)) {
      sets.push_back(std::move(set));
    }
  }
  if (!options.fetchAddresses.empty()) {
    // Built only when there is an address, so a run on local data does not need a cache folder.
    // All addresses share one `now`, which keeps their ages comparable.
    const FetchSettings settings{cacheFolder(), options.fetchTimeoutSeconds, now};
    for (const std::string& address : options.fetchAddresses) {
      for (OrbitalElements& set : fetchElementSets(address, settings, errors)) {
        sets.push_back(std::move(set));
      }
    }
  }
  // A tab in a name would move the report's columns: it stands for a blank.
  for (OrbitalElements& set : sets) std::replace(set.name.begin(), set.name.end(), '\t', ' ');
  // Works on the sets of all sources together, so that a satellite present in both a file and
  // fetched data is reported once.
  return distinctSatellites(sets);
}

// The span is kept in UTC seconds; the zone travels with it for display and for reading --start.
ReportSpan spanOf(const ReportOptions& options, std::int64_t now) {
  ReportSpan span;
  span.zone = options.zone;
  if (options.start) {
    // secondsFromCivil stays in the zone of its input, so the offset comes off to reach UTC: 09:00
    // at +9 (32,400 s) becomes 00:00 UTC.
    span.start = secondsFromCivil(*options.start) - span.zone.offsetSeconds();
  } else {
    // The current minute: the report gives its span to the minute.
    const std::int64_t local = now + span.zone.offsetSeconds();
    // The second remainder keeps the part cut off within 0 to 59 for negative times too: 125 loses
    // 5 and gives 120, while -5 loses 55 and gives -60.
    span.start = local - (local % 60 + 60) % 60 - span.zone.offsetSeconds();
  }
  // Days are counted as 24 hours from the start, not up to midnight: two days end 172,800 s later.
  span.end = span.start + options.days * secondsPerDay;
  return span;
}

// Samples of the pass search: about 90 a revolution, from 20 s to 2 minutes apart.
PassSearchSettings searchSettingsFor(const OrbitalElements& elements) {
  PassSearchSettings settings;
  // A mean motion of zero or less would give no usable interval; the default settings stay in
  // force then.
  if (elements.meanMotionRevPerDay > 0) {
    // At 15.5 revolutions a day this is 86400 / 15.5 / 90, about 61.9, cut to 61 s. One revolution
    // a day gives 960, held at 120 s.
    const double interval = secondsPerDay / elements.meanMotionRevPerDay / 90;
    settings.sampleInterval = static_cast<std::int64_t>(std::fmin(120, std::fmax(20, interval)));
  }
  return settings;
}

std::string describe(const OrbitalElements& elements) {
  return elements.name + " (" + std::to_string(elements.catalogNumber) + ")";
}

// Holds a reference to the error stream, which must outlive the object. What it needs of the
// options is copied when it is built.
class ReportRun {
 public:
  ReportRun(const ReportOptions& options, std::int64_t now, std::ostream& errors)
      : span_(spanOf(options, now)), anyAge_(options.anyAge), errors_(errors) {}

  // The sections of the satellites that have passes; the others are named on `errors`, and
  // so are those whose elements are far from the span.
  std::vector<SatelliteSection> sections(const std::vector<OrbitalElements>& satellites,
                                         const Station& station) {
    // Sections follow the order of `satellites`, which is therefore the order handed to the
    // report.
    std::vector<SatelliteSection> sections;
    for (const OrbitalElements& elements : satellites) {
      SatelliteSection section;
      // Stands outside the try, which catches PropagationError alone: a ReportError over a name
      // ends the whole run rather than leaving out one satellite.
      section.name = shiftJisOf(elements.name, fileCharset, ExitStatus::dataError,
                                elements.nameWhere + ": the satellite's name");
      if (!freshEnough(elements)) continue;
      try {
        // Elements can fail part of the way through the span; the passes already found are then
        // dropped with the satellite.
        section.passes = passesOf(elements, station);
      } catch (const PropagationError& error) {
        leftOut(elements, std::string("its elements fail: ") + error.what());
        continue;
      }
      // An empty list needs no message here, because passesOf has already named the satellite and
      // the reason.
      if (!section.passes.empty()) sections.push_back(std::move(section));
    }
    return sections;
  }

  const ReportSpan& span() const { return span_; }

  // Names a report that pasken's timetable cannot hold whole, with the elevation to answer.
  void noteTimetableLimit(const std::vector<SatelliteSection>& sections) {
    // Exactly `timetablePasses` passes still fit. The message begun below is left without a line
    // end, and each branch completes the same line.
    const std::size_t count = passCount(sections);
    if (count <= timetablePasses) return;
    errors_ << "pasken-report: the report holds " << count << " passes, more than the "
            << timetablePasses << " of a timetable; ";
    // If the 1,025th highest pass reaches 12 degrees, the answer is 13. If it reaches 90, the
    // result is 91, which no elevation can meet, hence the test against 90.
    const long answer = lowestFittingElevation(sections);
    if (answer > 90) {
      errors_ << "no elevation answer keeps them within it: give fewer days or satellites\n";
    } else {
      errors_ << "answer pasken's elevation question with " << answer
              << " or more to keep within it\n";
    }
  }

 private:
  // Names a set whose epoch lies far from the span; false when it is left out for that.
  bool freshEnough(const OrbitalElements& elements) {
    // The sign tells the side: negative means an epoch before the span. The limits apply to the
    // size alone.
    const double days = epochDaysFromSpan(elements, span_);
    if (std::abs(days) <= namedAgeDays) return true;
    char age[64];
    std::snprintf(age, sizeof age, "%.1f days %s the span", std::abs(days),
                  days < 0 ? "before" : "after");
    // A Julian date in a double resolves only some tens of microseconds, so a whole second may
    // come back slightly low; rounding keeps it from showing as the second before.
    const std::string epoch =
        localTime(std::llround(secondsOfJulianDate(elements.epochJulianDate)));
    const std::string said = "its elements' epoch " + epoch + " is " + age;
    // The option lifts only the refusal: a set used because of it still gets the warning below. A
    // distance of exactly `leftOutAgeDays` is not refused.
    if (std::abs(days) > leftOutAgeDays && !anyAge_) {
      leftOut(elements, said + ", more than " + std::to_string(int(leftOutAgeDays)) +
                            " (--any-age uses them)");
      return false;
    }
    errors_ << "pasken-report: " << describe(elements) << ": " << said
            << "; its passes may be off by kilometres\n";
    return true;
  }

  // Returns the complete passes. When it returns none, it has written the reason to the error
  // stream, and sections() relies on that.
  std::vector<PassEvents> passesOf(const OrbitalElements& elements, const Station& station) {
    SatelliteView view(elements, station.position);
    const PassSearch search = findPasses(view, span_.start, span_.end, searchSettingsFor(elements));
    std::vector<PassEvents> passes;
    for (const Pass& pass : search.passes) {
      passes.push_back({view.event(pass.aos), view.event(pass.tca), view.event(pass.los)});
    }
    // The pass without an end is missing from `passes`. The last argument picks the wording: the
    // whole satellite is left out only if no other pass was found.
    if (search.unendedPassAos) {
      leftOut(
          elements,
          "its pass from " + localTime(*search.unendedPassAos) + " does not end within two days",
          passes.empty());
    }
    // Gives a single reason for an empty result; an unended pass has been reported above and must
    // not be named twice.
    if (passes.empty() && !search.unendedPassAos) {
      if (search.aboveAllTheSpan) {
        leftOut(elements, "it stays above the horizon all the span");
      } else if (search.losOfPassInProgress) {
        // Such a pass rose before the span began, so it does not count as one of the span's
        // passes.
        leftOut(elements, "its pass in progress at the start sets at " +
                              localTime(*search.losOfPassInProgress) +
                              " and it does not rise again in the span");
      } else {
        leftOut(elements, "it does not rise above the horizon in the span");
      }
    }
    return passes;
  }

  // Takes UTC seconds and shifts them before splitting, so the date changes with the zone too:
  // 20:00 UTC at +9 shows as 05:00 on the next day.
  std::string localTime(std::int64_t time) const {
    const CivilTime local = civilFromSeconds(time + span_.zone.offsetSeconds());
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d ", local.year, local.month,
                  local.day, local.hour, local.minute, local.second);
    return text + span_.zone.name();
  }

  // `whole` is false when the satellite keeps its other passes and only one is dropped.
  void leftOut(const OrbitalElements& elements, const std::string& why, bool whole = true) {
    errors_ << "pasken-report: " << describe(elements) << ": " << why
            << (whole ? "; left out" : "; that pass left out") << '\n';
  }

  ReportSpan span_;
  bool anyAge_;
  std::ostream& errors_;
};

int run(const std::vector<std::string>& arguments, const std::string& commandLineCharset,
        std::int64_t now, std::istream& input, std::ostream& output, std::ostream& errors) {
  const ReportOptions options = parseReportOptions(arguments, commandLineCharset);
  // Help and version answer before any file is checked, read or fetched; with both given, help
  // wins.
  if (options.help) {
    output << paskenReportUsage;
    return 0;
  }
  if (options.version) {
    output << "pasken-report " << pasken::version << "\n";
    return 0;
  }
  const bool toStandardOutput = options.output == "-";
  // Checked before the inputs are read, so a report that may not be replaced stops the run before
  // any fetching or prediction.
  if (!toStandardOutput) checkReportMayBeWritten(options.output, options.force);
  // One of the two must be set by now, since reading an empty optional through * is undefined;
  // `station` goes first.
  const Station station =
      options.station ? *options.station : readStationFile(*options.stationFile);
  // Selecting before the prediction means that satellites not asked for are neither computed nor
  // named in warnings.
  const std::vector<OrbitalElements> satellites =
      selectSatellites(readAllElementSets(options, input, now, errors), options.satellites);

  ReportRun reportRun(options, now, errors);
  const std::vector<SatelliteSection> sections = reportRun.sections(satellites, station);
  // Thrown before the output is touched, so an earlier report stays as it was.
  if (sections.empty()) {
    throw ReportError(ExitStatus::dataError, "no satellite is left to report; no report written");
  }
  // The layout takes hertz: 437.8 MHz is passed as 437,800,000.
  const std::string report = composePassReport(
      ReportLayout(station, reportRun.span(), options.fourDigitYears, options.downlinkMHz * 1e6),
      sections);
  reportRun.noteTimetableLimit(sections);
  if (toStandardOutput) {
    output.write(report.data(), static_cast<std::streamsize>(report.size()));
    // Buffered output may fail only when flushed, so the stream is tested after the flush.
    output.flush();
    if (!output) throw ReportError(ExitStatus::ioError, "cannot write to standard output");
  } else {
    writeReportFile(options.output, report, options.force);
  }
  return 0;
}

}  // namespace

int runPaskenReport(const std::vector<std::string>& arguments,
                    const std::string& commandLineCharset, std::int64_t now, std::istream& input,
                    std::ostream& output, std::ostream& errors) {
  // Other exception types pass through to the caller. The values of ExitStatus serve directly as
  // the process's exit codes.
  try {
    return run(arguments, commandLineCharset, now, input, output, errors);
  } catch (const ReportError& error) {
    errors << "pasken-report: " << error.what() << '\n';
    return static_cast<int>(error.status());
  }
}

}  // namespace pasken::predict
