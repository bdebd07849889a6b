/*
 * Turns a typed UTC offset into whole minutes, and those minutes back into the zone names a report
 * prints. Parsing strips the sign, reads the rest as an unsigned count of minutes with -1 for
 * failure, then applies the sign and checks the range. The names come from the stored minutes
 * alone, so "+5.5" and "+5:30" print alike.
 */
#include "predict/time/time_zone.h"

#include <cstdlib>

#include "predict/errors/report_error.h"

namespace pasken::predict {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits only, at least one; the value, or -1.
int digitsValue(std::string_view digits) {
  // The limit of four digits keeps the callers' products within an int: 9999 * 60 is 599940.
  if (digits.empty() || digits.size() > 4) return -1;
  int value = 0;
  for (char c : digits) {
    if (!isDigit(c)) return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The minutes of "H", "H:MM" or "H.D..." (a decimal that is a whole number of minutes), or -1.
int unsignedOffsetMinutes(std::string_view text) {
  const auto colon = text.find(':');
  if (colon != std::string_view::npos) {
    const int hours = digitsValue(text.substr(0, colon));
    const std::string_view minutesText = text.substr(colon + 1);
    // Exactly two digits are required, so "5:3" and "5:030" are refused.
    const int minutes = minutesText.size() == 2 ? digitsValue(minutesText) : -1;
    return hours < 0 || minutes < 0 || minutes >= 60 ? -1 : hours * 60 + minutes;
  }
  const auto point = text.find('.');
  if (point != std::string_view::npos) {
    const int hours = digitsValue(text.substr(0, point));
    const std::string_view fraction = text.substr(point + 1);
    const int fractionValue = digitsValue(fraction);
    if (hours < 0 || fractionValue < 0) return -1;
    int scale = 1;
    for (std::size_t i = 0; i < fraction.size(); ++i) scale *= 10;
    // "5.25" gives 25 * 60 / 100 = 15 minutes; "5.33" leaves 1980 % 100 = 80 and is refused.
    if (fractionValue * 60 % scale != 0) return -1;
    return hours * 60 + fractionValue * 60 / scale;
  }
  const int hours = digitsValue(text);
  return hours < 0 ? -1 : hours * 60;
}

}  // namespace

TimeZone TimeZone::parse(std::string_view text) {
  const std::string given(text);
  int sign = 1;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    sign = text.front() == '-' ? -1 : 1;
    text.remove_prefix(1);
  }
  // With one sign removed, a second, as in "+-5", fails as a non-digit.
  const int minutes = unsignedOffsetMinutes(text);
  if (minutes < 0) {
    throw ReportError(ExitStatus::usage, "--utc-offset: \"" + given +
                                             "\" is not an offset in hours such as +9 or +5:30");
  }
  const int offset = sign * minutes;
  if (offset < smallestOffsetMinutes || offset > greatestOffsetMinutes) {
    throw ReportError(ExitStatus::usage, "--utc-offset: " + given + " is outside -12 to +14 hours");
  }
  return TimeZone(offset);
}

std::string TimeZone::offsetText() const {
  if (offsetMinutes_ == 0) return "UTC";
  const int magnitude = std::abs(offsetMinutes_);
  std::string text = std::string("UTC") + (offsetMinutes_ < 0 ? "-" : "+");
  text += std::to_string(magnitude / 60);
  if (magnitude % 60 != 0) {
    text += ':';
    text += static_cast<char>('0' + magnitude % 60 / 10);
    // 60 is a multiple of 10, so the magnitude's last digit is also that of its minutes: 345 gives
    // 4, then 5, for "UTC+5:45".
    text += static_cast<char>('0' + magnitude % 10);
  }
  return text;
}

std::string TimeZone::name() const {
  return offsetMinutes_ == japanOffsetMinutes ? "JST" : offsetText();
}

std::string TimeZone::label() const {
  return offsetMinutes_ == japanOffsetMinutes ? "JST (" + offsetText() + ")" : offsetText();
}

}  // namespace pasken::predict
