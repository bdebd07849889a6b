/*
 * Builds pass records from the satellite name and three event lines, stores them in the work file,
 * one line for each pass, and reads one back by its line number. In memory a record is three
 * segments; in the file they are joined into one line, and a record read back is cut by the same
 * byte positions, counted from 1. The file has to be created before records are written. Reading
 * opens it anew on another channel than the one it was written on.
 */
#include "timetable/work_file.h"

#include "channels/text/byte_strings.h"
#include "timetable/run_state.h"

namespace pasken {

namespace {

// What a segment carries of its event line: from the line's byte `first` (8 on the AOS line,
// 3 on the others) to the end of the elevation field, the further data, and the line's last
// 14 bytes. The bytes between these pieces are not carried.
constexpr int aosLineFirst = 8;
constexpr int otherLineFirst = 3;
constexpr int elevationFieldEnd = 34;
constexpr RecordBytes furtherLineData{38, 25};
constexpr int lineEndLength = 14;

// The AOS line gives 34 - 8 + 1 = 27 bytes, then 25 and 14, so 66 in all behind the satellite
// name; the other two lines give 32 + 25 + 14 = 71 each.
constexpr int segmentLength(int first) {
  return elevationFieldEnd - first + 1 + furtherLineData.length + lineEndLength;
}
static_assert(recordField::aosSegment.length ==
              recordField::satelliteName.length + segmentLength(aosLineFirst));
static_assert(recordField::tcaSegment.length == segmentLength(otherLineFirst));
static_assert(recordField::losSegment.length == segmentLength(otherLineFirst));
// The segments must adjoin, because they are written one after the other as a single line that is
// later cut by record positions.
static_assert(recordField::tcaSegment.first == recordField::aosSegment.last() + 1);
static_assert(recordField::losSegment.first == recordField::tcaSegment.last() + 1);

std::string eventSegment(std::string_view line, int first) {
  return middlePart(line, first, elevationFieldEnd - first + 1) +
         middlePart(line, furtherLineData.first, furtherLineData.length) +
         rightPart(line, lineEndLength);
}

}  // namespace

std::string recordBytes(std::string_view record, RecordBytes field) {
  return middlePart(record, field.first, field.length);
}

// The tail is counted from the record's end, so the record must be exactly `passRecordLength`
// bytes long for the bytes behind the field to be the right ones.
std::string withRecordBytes(std::string_view record, RecordBytes field, std::string_view text) {
  return leftPart(record, field.first - 1) + std::string(text) +
         rightPart(record, passRecordLength - field.last());
}

// The start is converted from a position in the record to one in the segment: a field that begins
// where its segment begins gets position 1. The segments are tested from the last to the first, so
// one comparison each is enough. A field must lie within one segment, since only one text is cut.
std::string PassRecordSegments::field(RecordBytes wanted) const {
  const auto in = [&](const std::string& text, RecordBytes segment) {
    return middlePart(text, wanted.first - segment.first + 1, wanted.length);
  };
  if (wanted.first >= recordField::losSegment.first) return in(los, recordField::losSegment);
  if (wanted.first >= recordField::tcaSegment.first) return in(tca, recordField::tcaSegment);
  return in(aos, recordField::aosSegment);
}

PassRecordSegments composePassRecord(std::string_view satelliteName, std::string_view aosLine,
                                     std::string_view tcaLine, std::string_view losLine) {
  return {joinText(satelliteName, eventSegment(aosLine, aosLineFirst)),
          eventSegment(tcaLine, otherLineFirst), eventSegment(losLine, otherLineFirst)};
}

void createWorkFile(FileChannels& files) {
  files.openFile(std::string(workFileName), FileMode::output, shareRead, channel::workFile);
}

void writePassRecord(FileChannels& files, const PassRecordSegments& pass) {
  files.printItem(channel::workFile, pass.aos, Separator::none);
  files.printItem(channel::workFile, pass.tca, Separator::none);
  files.printItem(channel::workFile, pass.los, Separator::endLine);
}

std::string readPassRecord(FileChannels& files, int line, const RowSteps& steps,
                           StepEntry enterStep) {
  enterStep(steps.openWorkFile);
  files.openFile(std::string(workFileName), FileMode::input, shareReadWrite, channel::passReport);
  enterStep(steps.beginReading);
  std::string record;
  for (int read = 0; read < line; ++read) {
    enterStep(steps.readRecordLine);
    files.readLine(channel::passReport, record);
    enterStep(steps.nextRecordLine);
  }
  enterStep(steps.closeWorkFile);
  files.closeChannels({channel::passReport});
  return record;
}

}  // namespace pasken
