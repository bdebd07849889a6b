#include "predict/inputs/shift_jis_text.h"

#include <gtest/gtest.h>

namespace pasken::predict {
namespace {

TEST(ShiftJisText, NamesBecomeShiftJisOrAreRefused) {
  EXPECT_EQ(shiftJisOf("AO-7", "ANSI_X3.4-1968", ExitStatus::usage, "--station"), "AO-7");
  EXPECT_EQ(shiftJisOf("東京 ?", fileCharset, ExitStatus::dataError, "name"), "\x93\x8c\x8b\x9e ?");
  struct Case {
    const char* text;
    const char* charset;
    const char* message;
  };
  for (const Case& c : {
           Case{"Snow ☃", "UTF-8",
                "--station: \"Snow ☃\" has a character that Shift_JIS cannot hold (read as UTF-8)"},
#ifndef _WIN32
           // The C locale's character set on Linux. Windows' ASCII code page turns other bytes
           // into ASCII ones instead of refusing them; its command line is never ASCII anyway.
           Case{"東京", "ANSI_X3.4-1968",
                "--station: \"東京\" has a character that Shift_JIS cannot hold (read as "
                "ANSI_X3.4-1968)"},
#endif
       }) {
    try {
      shiftJisOf(c.text, c.charset, ExitStatus::usage, "--station");
      ADD_FAILURE() << c.text;
    } catch (const ReportError& error) {
      EXPECT_EQ(error.status(), ExitStatus::usage);
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace pasken::predict
