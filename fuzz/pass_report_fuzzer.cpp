// The reading phase and the ordering over arbitrary pass reports. The first input byte chooses
// the elevation threshold, the rest is Satinfo.txt. The target reads the report as a run does,
// then checks against its own reading of the report rules: the work file holds exactly the
// records the rules cut, in report order, each followed by CR LF, and the 0x1A of its closing;
// every key is the number of its record's twelve AOS digits; the reading ends in the error and
// at the step the rules give. After a reading that ended normally (or through 54) it orders the
// keys and checks that the ordered keys are sorted and a permutation of the keys ordered, that
// each is fetched back as the record it came from, equal keys in work-file order, and that a
// well-formed record gives the row its columns say.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "channels/errors/error_numbers.h"
#include "channels/errors/runtime_error.h"
#include "channels/files/file_channels.h"
#include "channels/text/number_kind.h"
#include "channels/text/number_parser.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/model_line_reader.h"
#include "fuzz/scratch_folder.h"
#include "timetable/pass_ordering.h"
#include "timetable/pass_report_reader.h"
#include "timetable/run_state.h"
#include "timetable/step_numbers.h"
#include "timetable/timetable_layout.h"
#include "timetable/work_file.h"

namespace pasken::fuzz {
namespace {

constexpr std::string_view headingEnd = "Table of AOS/LOS/TCA";
constexpr int keyTableSlots = 1025;
constexpr int timetableSlots = 1024;
constexpr int wellFormedRecordLength = 216;

struct Failure {
  int number = 0;
  int step = 0;
};

// What reading a report gives.
struct ReportReading {
  std::string firstLine;
  std::vector<std::string> records;  // every record written, in report order
  std::vector<double> keys;          // the keys stored, slot by slot
  std::optional<Failure> failure;    // how the reading ended, when not at the report's end
};

// Bytes `start` (from 1) to `start + length - 1`, cut at the end of the text.
std::string piece(std::string_view text, std::size_t start, std::size_t length) {
  if (start - 1 >= text.size()) return {};
  return std::string(text.substr(start - 1, length));
}

std::string lastBytes(std::string_view text, std::size_t count) {
  return std::string(text.substr(text.size() - std::min(count, text.size())));
}

bool endsWithHeading(std::string_view line) {
  return line.size() >= headingEnd.size() &&
         line.substr(line.size() - headingEnd.size()) == headingEnd;
}

// A line with a four-digit year: everything before its last 71 bytes becomes 8 blanks.
std::string withTwoDigitYear(const std::string& line) {
  if (piece(line, 9, 2) != "20") return line;
  return std::string(8, ' ') + lastBytes(line, 71);
}

std::string eventSegment(std::string_view line, std::size_t first) {
  return piece(line, first, 35 - first) + piece(line, 38, 25) + lastBytes(line, 14);
}

// A thrown stop of the model's reading, as the program's reading stops at an error.
struct ModelStop {
  Failure failure;
};

class ModelReportReader {
 public:
  ModelReportReader(std::string_view report, double threshold)
      : lines_(report), threshold_(threshold) {}

  ReportReading read() {
    try {
      reading_.firstLine = line(29);
      while (!lines_.atEnd()) takeGroup();
    } catch (const ModelStop& stop) {
      reading_.failure = stop.failure;
    }
    return reading_;
  }

 private:
  std::string line(int step) {
    if (lines_.nothingLeft()) throw ModelStop{{error::inputPastEnd, step}};
    std::optional<std::string> text = lines_.readLine();
    if (!text) throw ModelStop{{error::stringTooLong, step}};
    return *text;
  }

  // The name line from byte 9, padded with blanks or cut to 8 bytes.
  void takeName(const std::string& nameLine, int step) {
    if (nameLine.size() < 8) throw ModelStop{{error::illegalFunctionCall, step}};
    name_ = (nameLine.substr(8) + std::string(8, ' ')).substr(0, 8);
  }

  void takeGroup() {
    const std::string group[] = {line(31), line(32), line(33), line(34)};
    if (endsWithHeading(group[1])) {
      takeName(group[3], 36);
      for (int step : {38, 39, 40}) line(step);
    } else if (endsWithHeading(group[0])) {
      takeName(group[2], 44);
      for (int step : {46, 47}) line(step);
    } else {
      takePass(withTwoDigitYear(group[0]), withTwoDigitYear(group[1]), withTwoDigitYear(group[2]));
    }
  }

  void takePass(const std::string& aos, const std::string& tca, const std::string& los) {
    const std::string aosSegment = name_ + eventSegment(aos, 8);
    const std::string tcaSegment = eventSegment(tca, 3);
    if (parseNumber(piece(tcaSegment, 30, 3)).value < threshold_) return;
    reading_.records.push_back(aosSegment + tcaSegment + eventSegment(los, 3));
    std::string keyText;
    for (std::size_t start : {10, 13, 16, 19, 22, 25}) keyText += piece(aosSegment, start, 2);
    double key = 0;
    try {
      key = parseNumber(keyText).value;
    } catch (const RuntimeError& error) {
      throw ModelStop{{error.number(), 77}};
    }
    if (reading_.keys.size() == keyTableSlots) throw ModelStop{{error::subscriptOutOfRange, 77}};
    reading_.keys.push_back(key);
  }

  ModelLineReader lines_;
  double threshold_;
  std::string name_ = std::string(8, ' ');
  ReportReading reading_;
};

// Reads the report as the run does: the report on channel 1, the work file on channel 2. The
// steps are only recorded; an error leaves the reading with the step that was running.
ReportReading programReading(FileChannels& files, RunState& state) {
  RunningStep running;
  const StepEntry enterStep(running);
  files.openFile(std::string(passReportName), FileMode::input, shareReadWrite, channel::passReport);
  files.openFile(std::string(workFileName), FileMode::output, shareRead, channel::workFile);
  ReportReading reading;
  try {
    running.run([&] { readPassReport(files, state, enterStep); });
  } catch (const RuntimeError& error) {
    reading.failure = Failure{error.number(), error.step()};
  }
  files.closeChannels({channel::passReport, channel::workFile});
  reading.firstLine = state.reportFirstLine;
  const int stored = std::min(state.keptPassCount, keyTableSlots);
  for (int slot = 0; slot < stored; ++slot) reading.keys.push_back(state.keyTable[slot]);
  return reading;
}

void checkReading(const ReportReading& expected, const ReportReading& read, const RunState& state) {
  check(read.failure.has_value() == expected.failure.has_value(),
        "the reading fails exactly when the rules say");
  if (expected.failure) {
    check(read.failure->number == expected.failure->number, "the reading raises the rules' error");
    check(read.failure->step == expected.failure->step, "at the rules' step");
  }
  if (!expected.failure || expected.failure->step != 29) {
    check(read.firstLine == expected.firstLine, "the first line is kept");
  }
  std::string workFile;
  for (const std::string& record : expected.records) workFile += record + "\r\n";
  workFile += endOfFileMark;
  check(scratchFileBytes(workFileName) == workFile,
        "the work file holds the records the rules cut, each a line");
  check(state.keptPassCount == static_cast<int>(expected.keys.size()),
        "every pass whose key is stored is counted");
  check(read.keys == expected.keys, "each key is the number of its record's AOS digits");
}

// The keys the ordering takes: slot 0, then the slots up to the first empty one, at most 1024.
int orderedCount(const PassKeyTable& keyTable) {
  int count = 1;
  while (count < timetableSlots && keyTable[count] != 0) ++count;
  return count;
}

std::string compassName(double azimuth) {
  constexpr std::string_view names[] = {"\x96\x6B\x93\x8C", "\x93\x8C  ",       "\x93\xEC\x93\x8C",
                                        "\x93\xEC  ",       "\x93\xEC\x90\xBC", "\x90\xBC  ",
                                        "\x96\x6B\x90\xBC"};  // 北東 東 南東 南 南西 西 北西
  for (int sector = 0; sector < 7; ++sector) {
    if (azimuth > 22.5 + 45 * sector && azimuth <= 67.5 + 45 * sector) {
      return std::string(names[sector]);
    }
  }
  return "\x96\x6B  ";  // 北
}

std::string directionOf(const std::string& record, std::size_t azimuthStart) {
  const double azimuth = static_cast<float>(parseNumber(piece(record, azimuthStart, 3)).value);
  return compassName(azimuth);
}

// The row of a 216-byte record, by its columns.
std::string expectedRow(const std::string& record) {
  return std::string(7, ' ') + piece(record, 1, 28) + directionOf(record, 29) +
         piece(record, 33, 1) + piece(record, 90, 10) + directionOf(record, 100) +
         piece(record, 104, 3) + std::string(3, ' ') + piece(record, 160, 11) +
         directionOf(record, 171) + piece(record, 175, 1);
}

void checkOrdering(FileChannels& files, RunState& state, const ReportReading& expected) {
  RunningStep running;
  const StepEntry enterStep(running);
  orderPassKeys(state.keyTable, state.orderedKeys, enterStep);
  const PassKeyTable& keys = state.keyTable;
  const PassKeyTable& ordered = state.orderedKeys;
  check(ordered[timetableSlots] == 0, "slot 1024 of the ordered keys is never written");
  const int count = orderedCount(keys);
  // A key of 0 in slot 0 reads as an empty slot: the list then loses keys, as the rules say.
  if (keys[0] == 0) return;
  std::vector<double> taken, sorted;
  for (int slot = 0; slot < count; ++slot) taken.push_back(keys[slot]);
  for (int slot = 0; slot < count; ++slot) sorted.push_back(ordered[slot]);
  check(std::is_sorted(sorted.begin(), sorted.end()), "the ordered keys are ascending");
  std::sort(taken.begin(), taken.end());
  check(sorted == taken, "the ordered keys are a permutation of the keys taken");
  for (int slot = count; slot < keyTableSlots; ++slot) {
    check(ordered[slot] == 0, "after the ordered keys every slot is empty");
  }
  std::vector<bool> fetched(static_cast<std::size_t>(count), false);
  int previousSlot = -1;
  for (int i = 0; i < count; ++i) {
    const int slot = keyTableSlotOf(keys, ordered, i);
    check(slot >= 0 && slot < count && !fetched[static_cast<std::size_t>(slot)],
          "each kept pass is fetched exactly once");
    if (i > 0 && ordered[i] == ordered[i - 1]) {
      check(slot > previousSlot, "equal keys keep the order of the work file");
    }
    fetched[static_cast<std::size_t>(slot)] = true;
    previousSlot = slot;
    const std::string& record = expected.records[static_cast<std::size_t>(slot)];
    const std::string fetchedRecord = fetchPassRecord(files, state, i, fileRowSteps, enterStep);
    check(fetchedRecord == record, "a fetch gives back the record of its key");
    if (record.size() == wellFormedRecordLength) {
      check(buildTimetableRow(record, fileRowSteps, enterStep).text() == expectedRow(record),
            "a well-formed record gives the row of its columns");
    }
  }
}

}  // namespace
}  // namespace pasken::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pasken;
  using namespace pasken::fuzz;
  if (size == 0) return 0;
  // The run opens its files by name in the current folder.
  static const bool inScratchFolder = (std::filesystem::current_path(scratchFolder()), true);
  (void)inScratchFolder;
  const double threshold = storeAs((data[0] - 8) / 2.0, NumberKind::single);
  const std::string_view report(reinterpret_cast<const char*>(data) + 1, size - 1);
  // An empty report is turned away before any reading (error 44).
  if (report.empty()) return 0;
  writeScratchFile(passReportName, report);

  FileChannels files;
  RunState state;
  state.elevationThreshold = threshold;
  const ReportReading read = programReading(files, state);
  const ReportReading expected = ModelReportReader(report, threshold).read();
  checkReading(expected, read, state);
  const bool ordered = !expected.failure || expected.failure->number == error::inputPastEnd;
  if (ordered) checkOrdering(files, state, expected);
  return 0;
}
