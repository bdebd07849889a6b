/*
 * Checks the conversions between calendar dates, counts of days or seconds since 1970 and Julian
 * dates, against known values and against each other. The round trip covers each day from 1950 to
 * 2149.
 */
#include "predict/time/civil_time.h"

#include <gtest/gtest.h>

namespace pasken::predict {
namespace {

TEST(CivilTime, KnownDatesAndJulianDates) {
  EXPECT_EQ(daysFromCivil(1970, 1, 1), 0);
  EXPECT_EQ(daysFromCivil(2000, 3, 1), 11017);
  EXPECT_EQ(daysFromCivil(1969, 12, 31), -1);
  EXPECT_DOUBLE_EQ(julianDateOfSeconds(secondsFromCivil({2000, 1, 1, 12, 0, 0})), 2451545.0);
  EXPECT_DOUBLE_EQ(secondsOfJulianDate(2440587.5), 0);
  const CivilTime leapDay = civilFromSeconds(secondsFromCivil({2024, 2, 29, 23, 59, 59}));
  EXPECT_EQ(leapDay.year, 2024);
  EXPECT_EQ(leapDay.month, 2);
  EXPECT_EQ(leapDay.day, 29);
  EXPECT_EQ(leapDay.hour * 3600 + leapDay.minute * 60 + leapDay.second, 86399);
}

TEST(CivilTime, EveryDayOfTwoCenturiesComesBack) {
  std::int64_t expected = daysFromCivil(1950, 1, 1);
  // `expected` rises by one for each valid day, so a day skipped or repeated breaks the count.
  // isValidDate ends each month's loop, so a wrong month length shows here too.
  for (int year = 1950; year < 2150; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; isValidDate(year, month, day); ++day) {
        ASSERT_EQ(daysFromCivil(year, month, day), expected) << year << "-" << month << "-" << day;
        // 3723 seconds are 1:02:03, so the time of day has to be split off from the date as well.
        const CivilTime back = civilFromSeconds(expected * 86400 + 3723);
        ASSERT_TRUE(back.year == year && back.month == month && back.day == day && back.hour == 1 &&
                    back.minute == 2 && back.second == 3);
        ++expected;
      }
    }
  }
}

TEST(CivilTime, ValidDates) {
  EXPECT_TRUE(isValidDate(2000, 2, 29));
  EXPECT_FALSE(isValidDate(1900, 2, 29));
  EXPECT_FALSE(isValidDate(2023, 2, 29));
  EXPECT_FALSE(isValidDate(2023, 4, 31));
  EXPECT_FALSE(isValidDate(2023, 13, 1));
  EXPECT_FALSE(isValidDate(2023, 1, 0));
}

}  // namespace
}  // namespace pasken::predict
