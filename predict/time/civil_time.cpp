/*
 * Converts between calendar dates, seconds since 1970 and Julian dates. Whole days and seconds use
 * integer arithmetic, with floor division so that moments before 1970 work as well; only the
 * Julian dates use doubles. No function knows about time zones, so callers add or remove offsets
 * themselves.
 */
#include "predict/time/civil_time.h"

namespace pasken::predict {

namespace {

constexpr std::int64_t secondsPerDay = 86400;

// Floor division, for days and seconds before 1970.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  // C++ division cuts toward zero: -1 / 86400 is 0, corrected here to -1.
  std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

// The calendar counted in eras of 400 years (146,097 days each) beginning on 1 March, so that
// the leap day is the last day of a year.
std::int64_t daysFromCivil(int year, int month, int day) {
  // January and February count as months 10 and 11 of the year before. For 1970-01-01, y is 1969,
  // era 4, yearOfEra 369 and dayOfEra 135,080; the result is 0.
  const std::int64_t y = month <= 2 ? std::int64_t{year} - 1 : year;
  const std::int64_t era = floorDiv(y, 400);
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

bool isValidDate(int year, int month, int day) {
  // The month is checked before it serves as an index.
  if (month < 1 || month > 12 || day < 1) return false;
  static constexpr int monthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= monthLengths[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::int64_t secondsFromCivil(const CivilTime& time) {
  return daysFromCivil(time.year, time.month, time.day) * secondsPerDay + time.hour * 3600 +
         time.minute * 60 + time.second;
}

CivilTime civilFromSeconds(std::int64_t seconds) {
  // For -1 this gives day -1 and second 86,399: 1969-12-31 23:59:59.
  const std::int64_t days = floorDiv(seconds, secondsPerDay);
  const std::int64_t secondOfDay = seconds - days * secondsPerDay;
  const std::int64_t z = days + 719468;
  const std::int64_t era = floorDiv(z, 146097);
  const std::int64_t dayOfEra = z - era * 146097;
  // The corrections take out leap days before dividing. The era's last day, 146,096, gives 145,999
  // / 365 = 399; uncorrected it would give 400.
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;  // 0 is March
  CivilTime time;
  time.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  time.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  time.year = static_cast<int>(yearOfEra + era * 400 + (time.month <= 2 ? 1 : 0));
  time.hour = static_cast<int>(secondOfDay / 3600);
  time.minute = static_cast<int>(secondOfDay / 60 % 60);
  time.second = static_cast<int>(secondOfDay % 60);
  return time;
}

double julianDateOfSeconds(double seconds) { return unixEpochJulianDate + seconds / secondsPerDay; }

double secondsOfJulianDate(double julianDate) {
  return (julianDate - unixEpochJulianDate) * secondsPerDay;
}

double julianDateOfDayOfYear(int year, double dayOfYear) {
  const double newYear =
      julianDateOfSeconds(static_cast<double>(daysFromCivil(year, 1, 1)) * secondsPerDay);
  return newYear + (dayOfYear - 1);
}

}  // namespace pasken::predict
