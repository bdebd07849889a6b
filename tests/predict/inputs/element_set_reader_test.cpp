// Two-line element sets: the published files read whole, and every kind of bad set refused
// with its file and line.
#include "predict/inputs/element_set_reader.h"

#include <gtest/gtest.h>

#include <cmath>

#include "predict/errors/report_error.h"
#include "predict/time/civil_time.h"
#include "tests/predict/fixture_reports.h"
#include "tests/support/case_names.h"
#include "tests/support/temporary_folder.h"

namespace pasken::predict {
namespace {

using test::issLine1;
using test::issLine2;

// Reads a whole published file, then checks chosen sets field by field against figures written out
// by hand. The size is asserted first because the indexes below would run past the end of a
// shorter list.
TEST(ElementSets, AreReadFromFilesWithNameLinesAndCrLf) {
  const std::string file = test::elementData + "/tle-10sats-2018-01.txt";
  const auto sets = readElementSets(test::fileBytes(file), file);
  ASSERT_EQ(sets.size(), 10u);
  EXPECT_EQ(sets[0].name, "AO-7");
  EXPECT_EQ(sets[0].catalogNumber, 7530);
  EXPECT_DOUBLE_EQ(sets[0].meanMotionDot, -0.00000031);
  // The field has neither a decimal point nor an E: 83259-4 stands for 0.83259e-4.
  EXPECT_DOUBLE_EQ(sets[0].bstar, 0.83259e-4);
  const OrbitalElements& iss = sets[2];
  EXPECT_EQ(iss.name, "ISS");
  EXPECT_EQ(iss.catalogNumber, 25544);
  // 2018 day 20.89808844: 2018-01-20 21:33:14.84 UTC.
  EXPECT_NEAR(secondsOfJulianDate(iss.epochJulianDate),
              secondsFromCivil({2018, 1, 20, 21, 33, 14}) + 0.841, 0.001);
  EXPECT_DOUBLE_EQ(iss.meanMotionDot, 0.00002078);
  EXPECT_DOUBLE_EQ(iss.meanMotionDDot, 0);
  EXPECT_DOUBLE_EQ(iss.inclinationDeg, 51.6424);
  EXPECT_DOUBLE_EQ(iss.rightAscensionDeg, 32.9776);
  // The column holds only the digits 0003646; the decimal point before them is implied.
  EXPECT_DOUBLE_EQ(iss.eccentricity, 0.0003646);
  EXPECT_DOUBLE_EQ(iss.argumentOfPerigeeDeg, 28.7227);
  EXPECT_DOUBLE_EQ(iss.meanAnomalyDeg, 39.5332);
  EXPECT_DOUBLE_EQ(iss.meanMotionRevPerDay, 15.54190080);
  // The line ends in 95614, but its last digit is the checksum, so the revolution number is 9561.
  EXPECT_EQ(iss.revolutionNumberAtEpoch, 9561);
  // Leading zeros in the angles and an element set number that fills its columns.
  EXPECT_EQ(sets[7].name, "AO-85");
  EXPECT_DOUBLE_EQ(sets[7].inclinationDeg, 64.7773);
  EXPECT_DOUBLE_EQ(sets[7].argumentOfPerigeeDeg, 1.5645);
}

// Names may contain blanks, an ampersand and hyphens, and must come through whole. The last set is
// checked too, so a reader that slips by a line midway is noticed.
TEST(ElementSets, AreReadWithLfAndLongNames) {
  const std::string file = test::elementData + "/tle-43sats-2018-01.txt";
  const auto sets = readElementSets(test::fileBytes(file), file);
  ASSERT_EQ(sets.size(), 43u);
  EXPECT_EQ(sets[28].name, "M-CUBED & EXP-1 PRIME");
  EXPECT_EQ(sets[42].name, "AO-92");
}

TEST(ElementSets, MayComeWithoutNamesOrWithTheZeroNameFormAndPaddedLines) {
  const std::string text = "\n" + issLine1 + "\r\n" + issLine2 + "\n\n0 ISS (ZARYA)        \n" +
                           issLine1 + "   \n" + issLine2;
  const auto sets = readElementSets(text, "sets.txt");
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0].name, "25544");  // no name line: the catalogue number
  EXPECT_EQ(sets[1].name, "ISS (ZARYA)");
}

TEST(ElementSets, NegativeFieldsAndExponents) {
  const std::string line1 = "1 23439U 94085A   18020.66347274 -.00000053 -12345-5 -29617-3 0  9995";
  // The checksum of the changed line: the original's digits and minus signs, recounted.
  int sum = 0;
  // Only columns 1 to 68 are summed, since column 69 holds the checksum itself. A digit adds its
  // value, a minus sign adds 1 and anything else adds 0.
  for (char c : line1.substr(0, 68)) sum += (c >= '0' && c <= '9') ? c - '0' : c == '-';
  const std::string fixed = line1.substr(0, 68) + static_cast<char>('0' + sum % 10);
  // The five-digit revolution number touches the mean motion: 11.27566553949931 splits by column
  // into 11.27566553, 94993 and the checksum 1.
  const OrbitalElements set = parseElementSet(
      "RS-15", fixed, "2 23439  64.8131 227.4247 0161965 208.2005 233.9307 11.27566553949931", "a",
      "b");
  EXPECT_DOUBLE_EQ(set.meanMotionDot, -0.00000053);
  // -12345-5 has two signs: the first belongs to the number, the second to the power of ten.
  EXPECT_DOUBLE_EQ(set.meanMotionDDot, -0.12345e-5);
  EXPECT_DOUBLE_EQ(set.bstar, -0.29617e-3);
  EXPECT_EQ(set.revolutionNumberAtEpoch, 94993);
}

// An element line with another catalogue number in columns 3 to 7 and its checksum made
// right (letters count nothing, as blanks).
std::string numbered(const std::string& line, std::string_view number) {
  // Joins columns 1-2, the new number and columns 8-68. The number must be exactly five characters
  // long, padded with blanks if need be, or the later columns shift.
  std::string changed = line.substr(0, 2) + std::string(number) + line.substr(7, 61);
  int sum = 0;
  for (char c : changed) sum += (c >= '0' && c <= '9') ? c - '0' : c == '-';
  return changed + static_cast<char>('0' + sum % 10);
}

TEST(ElementSets, TakeCatalogueNumbersInTheAlphaFiveFormOnBothLines) {
  const std::pair<const char*, int> cases[] = {
      {"A0000", 100000}, {"A0123", 100123}, {"H9999", 179999}, {"J0000", 180000}, {"N9999", 229999},
      {"P0000", 230000}, {"Z9999", 339999}, {"99999", 99999},  {"  123", 123},
  };
  for (const auto& [number, value] : cases) {
    // The name is left empty so that it falls back to the catalogue number, written in plain
    // digits: A0123 becomes "100123" and "  123" becomes "123".
    const OrbitalElements set =
        parseElementSet("", numbered(issLine1, number), numbered(issLine2, number), "a", "b");
    EXPECT_EQ(set.catalogNumber, value) << number;
    EXPECT_EQ(set.name, std::to_string(value)) << number;
  }
}

TEST(ElementSets, RefuseCatalogueNumbersOfNoForm) {
  const std::pair<const char*, const char*> cases[] = {
      {"I0123", "1"}, {"O0123", "1"}, {"A01B3", "1"}, {"a0123", "1"},
      {"AA123", "1"}, {"-0123", "1"}, {"     ", "1"}, {"A0123", "2"},
  };
  for (const auto& [number, line] : cases) {
    // Compared as a string_view because == on two char pointers would compare addresses, not text.
    const bool onLine1 = std::string_view(line) == "1";
    const std::string line1 = onLine1 ? numbered(issLine1, number) : issLine1;
    const std::string line2 = numbered(issLine2, number);
    try {
      parseElementSet("", line1, line2, "a", "b");
      // ADD_FAILURE lets the loop go on, so one accepted number does not hide the others.
      ADD_FAILURE() << number << " accepted";
    } catch (const ReportError& error) {
      const std::string expected =
          onLine1 ? "a: the catalogue number (columns 3-7) is not a number: \"" +
                        std::string(number) + "\""
                  : "b: the catalogue number differs from line 1's (25544)";
      EXPECT_EQ(error.what(), expected);
    }
  }
}

// One refused input. The first member also gives the test case its name, so it must differ from
// case to case.
struct BadSet {
  const char* what;
  std::string text;
  std::string message;  // where, and the start of what is wrong
};

// Overwrites characters from a column counted from 1, as in the messages, and keeps the line's
// length. The text must fit inside the line, since nothing checks the index. The checksum is not
// made right again, so a case may hold two errors at once.
std::string with(std::string line, std::size_t column, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) line[column - 1 + i] = text[i];
  return line;
}

class BadSets : public ::testing::TestWithParam<BadSet> {};

// FAIL returns from the test when nothing is thrown; otherwise the status and the message are
// checked in the handler.
TEST_P(BadSets, AreRefusedNamingFileAndLine) {
  try {
    readElementSets(GetParam().text, "sets.txt");
    FAIL() << "accepted";
  } catch (const ReportError& error) {
    EXPECT_EQ(error.status(), ExitStatus::dataError);
    // Only the start is compared, as many expected messages stop before the details. The full
    // message is printed on a mismatch.
    EXPECT_EQ(std::string(error.what()).substr(0, GetParam().message.size()), GetParam().message)
        << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadSets,
    ::testing::Values(
        BadSet{"wrong checksum", "ISS\n" + with(issLine1, 69, "3") + "\n" + issLine2,
               "sets.txt:2: wrong checksum: the line's digits give 2, column 69 says 3"},
        BadSet{"a changed digit", "ISS\n" + issLine1 + "\n" + with(issLine2, 13, "7"),
               "sets.txt:3: wrong checksum"},
        BadSet{"short line", "ISS\n" + issLine1 + "\n" + issLine2.substr(0, 68),
               "sets.txt:3: line 2 of an element set has 68 characters instead of 69"},
        BadSet{"long line", "ISS\n" + issLine1 + "0\n" + issLine2,
               "sets.txt:2: line 1 of an element set has 70 characters instead of 69"},
        BadSet{"non-numeric field", "ISS\n" + issLine1 + "\n" + with(issLine2, 13, "x"),
               "sets.txt:3: the inclination (columns 9-16) is not a number: \" 51.x424\""},
        BadSet{"blank in a number", "ISS\n" + with(issLine1, 22, " ") + "\n" + issLine2,
               "sets.txt:2: the epoch day (columns 21-32) is not a number"},
        BadSet{"bad exponent", "ISS\n" + with(issLine1, 60, "x") + "\n" + issLine2,
               "sets.txt:2: the drag term (columns 54-61) is not a number"},
        BadSet{"blank eccentricity digit", "ISS\n" + issLine1 + "\n" + with(issLine2, 27, " "),
               "sets.txt:3: the eccentricity (columns 27-33) is not a number"},
        BadSet{"separator not blank", "ISS\n" + with(issLine1, 18, "0") + "\n" + issLine2,
               "sets.txt:2: column 18 must be blank"},
        BadSet{"other catalogue number", "ISS\n" + issLine1 + "\n" + with(issLine2, 7, "5"),
               "sets.txt:3: the catalogue number differs from line 1's (25544)"},
        BadSet{"inclination out of range", "ISS\n" + issLine1 + "\n" + with(issLine2, 9, "181"),
               "sets.txt:3: the inclination is outside 0 to 180"},
        BadSet{"line 2 missing", "ISS\n" + issLine1 + "\nAO-7\n" + issLine1 + "\n" + issLine2,
               "sets.txt:3: line 2 of an element set expected after line 1"},
        BadSet{"line 1 missing", "ISS\n" + issLine2, "sets.txt:2: line 1 of an element set"},
        BadSet{"name without a set", issLine1 + "\n" + issLine2 + "\nISS\n",
               "sets.txt:3: a name line without an element set after it"},
        BadSet{"two name lines", "ISS\nZARYA\n" + issLine1 + "\n" + issLine2,
               "sets.txt:2: line 1 of an element set expected after the name line"},
        BadSet{"no set at all", "\n\n", "sets.txt: no element set in the file"}),
    [](const auto& info) { return test::caseName(info.param.what); });

}  // namespace
}  // namespace pasken::predict
