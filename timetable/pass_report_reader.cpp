/*
 * Turns the pass report into work file records and sort keys. After a first line kept apart, the
 * report is taken in groups of four lines, and each group is either a section heading, which sets
 * the satellite name for the passes after it, or one pass. A kept pass adds one record and one key
 * together, and the later phases rely on that pairing to find a record from its key's slot.
 */
#include "timetable/pass_report_reader.h"

#include <array>

#include "channels/text/byte_strings.h"
#include "channels/text/number_parser.h"
#include "timetable/messages.h"
#include "timetable/pass_ordering.h"
#include "timetable/step_numbers.h"
#include "timetable/work_file.h"

namespace pasken {

bool isSectionHeadingLine(std::string_view line) {
  const auto tailLength = byteLength(message::sectionHeadingEnd);
  return byteLength(line) >= tailLength &&
         compareText(rightPart(line, tailLength), message::sectionHeadingEnd) == 0;
}

std::string cutSatelliteName(std::string_view nameLine) {
  return middlePart(nameLine, 9, byteLength(nameLine) - 8);
}

// Adding the blanks before cutting serves both cases: a three-byte name gets five blanks, a
// ten-byte name loses its last two bytes.
std::string padSatelliteName(std::string_view cutName) {
  return leftPart(joinText(cutName, blanks(satelliteNameLength)), satelliteNameLength);
}

bool hasCentury(std::string_view eventLine) {
  return compareText(middlePart(eventLine, 9, 2), "20") == 0;
}

// In an 81-byte line the last 71 bytes begin at byte 11, just after the "20", so the two-digit
// year lands on byte 9, where the record's fixed positions expect it.
std::string normaliseCentury(std::string_view eventLine) {
  return joinText(blanks(8), rightPart(eventLine, 71));
}

namespace {

class PassReportReader {
 public:
  PassReportReader(FileChannels& files, RunState& state, StepEntry enterStep)
      : files_(files), state_(state), enterStep_(enterStep) {}

  void read() {
    enterStep_(step::readFirstLine);
    state_.reportFirstLine = readReportLine();
    for (;;) {
      enterStep_(step::testReportEnd);
      // The end is tested only between groups. A report that stops inside one raises an error in
      // readLine, which the program flow accepts as a normal end if the report is used up.
      if (files_.atEndOfFile(channel::passReport)) break;
      readGroup();
      takeGroup();
    }
    enterStep_(step::readingOver);
  }

 private:
  std::string readReportLine() { return files_.readLine(channel::passReport); }

  void readGroup() {
    const int steps[] = {step::readGroupLine1, step::readGroupLine2, step::readGroupLine3,
                         step::readGroupLine4};
    for (std::size_t n = 0; n < group_.size(); ++n) {
      enterStep_(steps[n]);
      group_[n] = readReportLine();
    }
  }

  void takeGroup() {
    enterStep_(step::testHeadingInLine2);
    if (isSectionHeadingLine(group_[1])) {
      takeSatelliteName(group_[3], step::cutNameFromLine4, step::padNameFromLine4);
      skipLines({step::skipHeadingLine1, step::skipHeadingLine2, step::skipHeadingLine3});
      enterStep_(step::headingInLine2Done);
      enterStep_(step::nextGroup);
      return;
    }
    enterStep_(step::testHeadingInLine1);
    if (isSectionHeadingLine(group_[0])) {
      takeSatelliteName(group_[2], step::cutNameFromLine3, step::padNameFromLine3);
      skipLines({step::skipShortHeadingLine1, step::skipShortHeadingLine2});
      enterStep_(step::headingInLine1Done);
      return;
    }
    takePass();
  }

  void takeSatelliteName(const std::string& nameLine, int cutStep, int padStep) {
    enterStep_(cutStep);
    std::string name = cutSatelliteName(nameLine);
    enterStep_(padStep);
    state_.satelliteName = padSatelliteName(name);
  }

  void skipLines(std::initializer_list<int> steps) {
    for (int skipStep : steps) {
      enterStep_(skipStep);
      readReportLine();
    }
  }

  void normaliseEventLine(std::string& line, int testStep, int normaliseStep) {
    enterStep_(testStep);
    if (!hasCentury(line)) return;
    enterStep_(normaliseStep);
    line = normaliseCentury(line);
  }

  void takePass() {
    std::string& aos = group_[0];
    std::string& tca = group_[1];
    std::string& los = group_[2];
    normaliseEventLine(aos, step::testAosCentury, step::normaliseAosCentury);
    normaliseEventLine(tca, step::testTcaCentury, step::normaliseTcaCentury);
    normaliseEventLine(los, step::testLosCentury, step::normaliseLosCentury);

    enterStep_(step::composeAosSegment);
    enterStep_(step::composeTcaSegment);
    enterStep_(step::composeLosSegment);
    // One call cuts all three segments, so their steps are entered together before it.
    const PassRecordSegments pass = composePassRecord(state_.satelliteName, aos, tca, los);

    enterStep_(step::filterElevation);
    // The elevation is read from the composed record, hence the filter comes after it. A pass
    // exactly at the threshold is kept; a dropped one leaves neither record nor key.
    if (parseNumber(pass.field(recordField::maximumElevation)).value < state_.elevationThreshold)
      return;

    enterStep_(step::writePassRecord);
    writePassRecord(files_, pass);

    enterStep_(step::composeKeyText);
    const std::string keyText = passKeyText(pass);
    enterStep_(step::storePassKey);
    // The count before this pass is its slot, so it may rise only after the record and key are
    // stored.
    state_.keyTable.store(state_.keptPassCount, parseNumber(keyText).value);
    enterStep_(step::countKeptPass);
    ++state_.keptPassCount;
    enterStep_(step::nextGroup);
  }

  FileChannels& files_;
  RunState& state_;
  StepEntry enterStep_;
  std::array<std::string, 4> group_;
};

}  // namespace

void readPassReport(FileChannels& files, RunState& state, StepEntry enterStep) {
  PassReportReader(files, state, enterStep).read();
}

}  // namespace pasken
