// `PassRecord`: one kept pass as one line of the work file, cut at fixed byte positions from the
// satellite name and the pass's AOS, TCA and LOS lines.
#pragma once

#include <string>
#include <string_view>

namespace pasken {

inline constexpr int passRecordLength = 216;  // from 79-byte event lines and an 8-byte name

// The record's three segments, kept apart until the record is written.
struct PassRecordSegments {
  std::string aos;  // 74 bytes: the name, then the AOS line's date, time, azimuth and elevation
  std::string tca;  // 71 bytes
  std::string los;  // 71 bytes

  std::string record() const { return aos + tca + los; }
};

PassRecordSegments composePassRecord(std::string_view satelliteName, std::string_view aosLine,
                                     std::string_view tcaLine, std::string_view losLine);

// The maximum elevation of the pass as text: bytes 30 to 32 of the TCA segment.
std::string maximumElevationText(std::string_view tcaSegment);

// The twelve digits of the AOS date and time, year first: the text of the pass's key.
std::string passKeyText(std::string_view aosSegment);

}  // namespace pasken
