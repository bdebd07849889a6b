#include "timetable/pass_record.h"

#include "channels/text/byte_strings.h"

namespace pasken {

namespace {

// An event line's date to elevation (from `first`), further data and last 14 bytes. The bytes
// between the pieces are not carried.
std::string eventSegment(std::string_view line, int first) {
  return middlePart(line, first, 35 - first) + middlePart(line, 38, 25) + rightPart(line, 14);
}

}  // namespace

PassRecordSegments composePassRecord(std::string_view satelliteName, std::string_view aosLine,
                                     std::string_view tcaLine, std::string_view losLine) {
  // The AOS line gives only its byte 8 of the label area; the others give bytes 3 to 8.
  return {joinText(satelliteName, eventSegment(aosLine, 8)), eventSegment(tcaLine, 3),
          eventSegment(losLine, 3)};
}

std::string maximumElevationText(std::string_view tcaSegment) {
  return middlePart(tcaSegment, 30, 3);
}

std::string passKeyText(std::string_view aosSegment) {
  std::string digits;
  for (int start : {10, 13, 16, 19, 22, 25}) digits += middlePart(aosSegment, start, 2);
  return digits;
}

}  // namespace pasken
