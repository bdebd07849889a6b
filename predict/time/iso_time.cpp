/*
 * Reads a time from left to right: each helper takes its part off the front of the view, and the
 * first part that does not fit ends the reading with no value. The day of the year and the time of
 * day are then joined into one fractional day for julianDateOfDayOfYear.
 */
#include "predict/time/iso_time.h"

#include <charconv>

#include "predict/time/civil_time.h"

namespace pasken::predict {

namespace {

// Reads exactly `count` digits at the front of `text`, and takes them off it.
std::optional<int> digitsAt(std::string_view& text, std::size_t count) {
  // On failure `text` stays as it was, since digits are removed only once all are read.
  if (text.size() < count) return std::nullopt;
  int value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  text.remove_prefix(count);
  return value;
}

bool take(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The day of the year (from 1) of the date at the front of `text`: "MM-DD" or "DDD".
std::optional<int> dayOfYearAt(std::string_view& text, int year) {
  // The third character decides: '-' in "01-20", a digit in "020".
  const bool ordinal = text.size() >= 3 && text[2] != '-';
  if (ordinal) {
    const auto day = digitsAt(text, 3);
    if (!day || *day < 1 || *day > (isLeap(year) ? 366 : 365)) return std::nullopt;
    return day;
  }
  const auto month = digitsAt(text, 2);
  if (!month || !take(text, '-')) return std::nullopt;
  const auto day = digitsAt(text, 2);
  if (!day || !isValidDate(year, *month, *day)) return std::nullopt;
  return static_cast<int>(daysFromCivil(year, *month, *day) - daysFromCivil(year, 1, 1)) + 1;
}

}  // namespace

std::optional<double> julianDateOfIsoTime(std::string_view text) {
  const auto year = digitsAt(text, 4);
  if (!year || !take(text, '-')) return std::nullopt;
  const auto dayOfYear = dayOfYearAt(text, *year);
  if (!dayOfYear || !take(text, 'T')) return std::nullopt;
  const auto hour = digitsAt(text, 2);
  if (!hour || *hour > 23 || !take(text, ':')) return std::nullopt;
  const auto minute = digitsAt(text, 2);
  if (!minute || *minute > 59 || !take(text, ':')) return std::nullopt;
  // Removed first, as the checks below admit only digits and the point.
  if (text.ends_with('Z')) text.remove_suffix(1);
  // Two digits of the second, then any decimals.
  if (text.size() < 2 || text.size() == 3 || (text.size() > 2 && text[2] != '.')) {
    return std::nullopt;
  }
  // from_chars stops silently at a character it cannot use and accepts exponents, so the form is
  // checked beforehand.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i != 2 && (text[i] < '0' || text[i] > '9')) return std::nullopt;
  }
  double second = 0;
  std::from_chars(text.data(), text.data() + text.size(), second);
  // A leap second, written as 60, is refused.
  if (!(second < 60)) return std::nullopt;
  const double secondOfDay = *hour * 3600.0 + *minute * 60.0 + second;
  // Noon on 20 January is day 20.5.
  return julianDateOfDayOfYear(*year, *dayOfYear + secondOfDay / 86400.0);
}

}  // namespace pasken::predict
