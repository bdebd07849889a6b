// Calendar dates and clock times, and the program's one time scale: whole and fractional
// seconds since 1970-01-01 00:00:00 UTC (leap seconds not counted, as UTC clocks show them).
#pragma once

#include <cstdint>

namespace pasken::predict {

struct CivilTime {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and back.
std::int64_t daysFromCivil(int year, int month, int day);
bool isValidDate(int year, int month, int day);

// The seconds since 1970-01-01 00:00:00 of a date and time taken in the same zone as the
// result (UTC in, UTC out; local in, local out), and back.
std::int64_t secondsFromCivil(const CivilTime& time);
CivilTime civilFromSeconds(std::int64_t seconds);

// The Julian date of a moment given in seconds since 1970-01-01 00:00:00 UTC, and back.
constexpr double unixEpochJulianDate = 2440587.5;
double julianDateOfSeconds(double seconds);
double secondsOfJulianDate(double julianDate);

// The Julian date of a moment given as a year and the day of that year, 1.0 being 1 January
// 00:00 UTC: the form element sets give their epochs in.
double julianDateOfDayOfYear(int year, double dayOfYear);

}  // namespace pasken::predict
