// The work file `work.dat` and its `PassRecord` lines. Each kept pass is one line of fixed byte
// positions, cut from the satellite name and the pass's AOS, TCA and LOS lines, written while the
// pass report is read and read back for each row of the timetable. The record's fields are named
// here, and nothing outside this unit knows where they stand.
#pragma once

#include <string>
#include <string_view>

#include "channels/files/file_channels.h"
#include "timetable/step_entry.h"
#include "timetable/step_numbers.h"

namespace pasken {

inline constexpr std::string_view workFileName = "work.dat";

// Bytes of a record: the first, counted from 1, and how many.
struct RecordBytes {
  int first;
  int length;
  constexpr int last() const { return first + length - 1; }
};

// The fields of a record built from 79-byte event lines and an 8-byte name. A shorter line or
// name gives a shorter record, whose later fields then stand further left; every reader cuts at
// these positions all the same.
namespace recordField {
// The record is three segments, one from each event line, joined without a separator.
inline constexpr RecordBytes aosSegment{1, 74};
inline constexpr RecordBytes tcaSegment{75, 71};
inline constexpr RecordBytes losSegment{146, 71};

inline constexpr RecordBytes satelliteName{1, 8};
// The AOS date and time, "yy/mm/dd hh:mm:ss" from byte 10, by its parts.
inline constexpr RecordBytes aosYear{10, 2};
inline constexpr RecordBytes aosMonth{13, 2};
inline constexpr RecordBytes aosDay{16, 2};
inline constexpr RecordBytes aosHour{19, 2};
inline constexpr RecordBytes aosMinute{22, 2};
inline constexpr RecordBytes aosSecond{25, 2};
// Each direction field holds the azimuth in whole degrees in its first three bytes; a row
// writes the compass name over the whole field.
inline constexpr RecordBytes aosAzimuth{29, 3};
inline constexpr RecordBytes aosDirection{29, 4};
inline constexpr RecordBytes tcaAzimuth{100, 3};
inline constexpr RecordBytes tcaDirection{100, 4};
inline constexpr RecordBytes losAzimuth{171, 3};
inline constexpr RecordBytes losDirection{171, 4};
inline constexpr RecordBytes maximumElevation{104, 3};
// What a row shows: the name, the AOS date, time and direction and the first byte of the AOS
// elevation field; the TCA time, direction and the maximum elevation; the blank before the LOS
// time, the time, the direction and the first byte of the LOS elevation field.
inline constexpr RecordBytes aosRowPart{1, 33};
inline constexpr RecordBytes tcaRowPart{90, 17};
inline constexpr RecordBytes losRowPart{160, 16};
}  // namespace recordField

inline constexpr int passRecordLength = recordField::losSegment.last();  // 216

// The bytes of `field` in `record`, cut at the record's end.
std::string recordBytes(std::string_view record, RecordBytes field);
// `record` with `text` in place of `field`: the bytes before the field, `text`, and as many
// bytes from the record's end as a 216-byte record has after the field.
std::string withRecordBytes(std::string_view record, RecordBytes field, std::string_view text);

// A record's three segments, kept apart until the record is written.
struct PassRecordSegments {
  std::string aos;  // 74 bytes: the name, then the AOS line's date, time, azimuth and elevation
  std::string tca;  // 71 bytes
  std::string los;  // 71 bytes

  std::string record() const { return aos + tca + los; }
  // The bytes of `field`, taken from the segment it stands in, so that a short segment before
  // it moves nothing.
  std::string field(RecordBytes wanted) const;
};

// The segments of the pass whose event lines (after the century step) are given.
PassRecordSegments composePassRecord(std::string_view satelliteName, std::string_view aosLine,
                                     std::string_view tcaLine, std::string_view losLine);

// Creates the work file empty on channel 2, or empties the one there is.
void createWorkFile(FileChannels& files);
// Appends the record as one line on channel 2: the three segments, then CR LF.
void writePassRecord(FileChannels& files, const PassRecordSegments& pass);
// The record on line `line` (from 1): the work file is opened on channel 1, read from its first
// line up to that one, and closed again.
std::string readPassRecord(FileChannels& files, int line, const RowSteps& steps,
                           StepEntry enterStep);

}  // namespace pasken
