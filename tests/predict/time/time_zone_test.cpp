/*
 * Checks which texts TimeZone::parse takes as an offset from UTC, with the names and labels that
 * result, and which it refuses with a ReportError.
 */
#include "predict/time/time_zone.h"

#include <gtest/gtest.h>

#include "predict/errors/report_error.h"

namespace pasken::predict {
namespace {

TEST(TimeZone, OffsetsAndNames) {
  struct Case {
    const char* text;
    int offsetSeconds;
    const char* name;
    const char* label;
  };
  // A decimal point gives a fraction of an hour: +5.75 is 5 hours 45 minutes, or 20700 seconds.
  for (const Case& c :
       {Case{"+9", 32400, "JST", "JST (UTC+9)"}, Case{"9", 32400, "JST", "JST (UTC+9)"},
        Case{"+09:00", 32400, "JST", "JST (UTC+9)"}, Case{"0", 0, "UTC", "UTC"},
        Case{"-5", -18000, "UTC-5", "UTC-5"}, Case{"+5:30", 19800, "UTC+5:30", "UTC+5:30"},
        Case{"+5.75", 20700, "UTC+5:45", "UTC+5:45"}, Case{"-12", -43200, "UTC-12", "UTC-12"},
        Case{"+14", 50400, "UTC+14", "UTC+14"}}) {
    const TimeZone zone = TimeZone::parse(c.text);
    EXPECT_EQ(zone.offsetSeconds(), c.offsetSeconds) << c.text;
    EXPECT_EQ(zone.name(), c.name) << c.text;
    EXPECT_EQ(zone.label(), c.label) << c.text;
  }
}

TEST(TimeZone, RefusesWhatIsNoOffset) {
  // +5.01 would be 36 seconds past the hour, not a whole minute; +14:30 and -13 lie beyond the
  // accepted +14 and -12.
  for (const char* text :
       {"", "+", "JST", "9h", "+5:3", "+5:60", "+5.01", "--9", "+14:30", "-13"}) {
    EXPECT_THROW(TimeZone::parse(text), ReportError) << text;
  }
}

}  // namespace
}  // namespace pasken::predict
