// The report's time zone: a fixed offset from UTC, Japan time unless asked otherwise, and the
// names the report gives it.
#pragma once

#include <string>
#include <string_view>

namespace pasken::predict {

class TimeZone {
 public:
  static constexpr int japanOffsetMinutes = 9 * 60;
  static constexpr int smallestOffsetMinutes = -12 * 60;
  static constexpr int greatestOffsetMinutes = 14 * 60;

  explicit TimeZone(int offsetMinutes = japanOffsetMinutes) : offsetMinutes_(offsetMinutes) {}

  // "+9", "9", "-5", "+5:30" or "+5.5": hours east of Greenwich; nothing else. Raises a
  // usage error for any other text and for offsets outside -12 to +14 hours.
  static TimeZone parse(std::string_view text);

  int offsetSeconds() const { return offsetMinutes_ * 60; }
  // "JST" for Japan time, else the offset as "UTC+5:30" ("UTC" for UTC itself).
  std::string name() const;
  // What the report's first line and station line call the zone: "JST (UTC+9)", else name().
  std::string label() const;

 private:
  std::string offsetText() const;  // "UTC+9", "UTC-3:30", "UTC"

  int offsetMinutes_;
};

}  // namespace pasken::predict
