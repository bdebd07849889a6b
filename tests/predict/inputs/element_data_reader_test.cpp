// Element data in its forms: each told by its content, and each OMM encoding read with its
// own rules (quoted CSV fields, JSON numbers as texts, XML namespaces and CDATA, KVN units)
// into the elements the same two-line set gives.
#include "predict/inputs/element_data_reader.h"

#include <gtest/gtest.h>

#include "predict/errors/report_error.h"
#include "predict/inputs/element_set_reader.h"
#include "predict/time/civil_time.h"
#include "predict/time/iso_time.h"
#include "tests/predict/fixture_reports.h"
#include "tests/support/case_names.h"
#include "tests/support/temporary_folder.h"

namespace pasken::predict {
namespace {

using test::issLine1;
using test::issLine2;

// The ISS's set as OMM: the epoch and the numbers written as the data sources write them.
const std::string issKvn =
    "CCSDS_OMM_VERS = 2.0\n"
    "COMMENT the ISS\n"
    "CREATION_DATE = 2018-01-21T00:00:00\n"
    "ORIGINATOR = test\n"
    "OBJECT_NAME = ISS (ZARYA)\n"
    "OBJECT_ID = 1998-067A\n"
    "CENTER_NAME = EARTH\n"
    "REF_FRAME = TEME\n"
    "TIME_SYSTEM = UTC\n"
    "MEAN_ELEMENT_THEORY = SGP4\n"
    "EPOCH = 2018-01-20T21:33:14.841216\n"
    "MEAN_MOTION = 15.54190080 [rev/day]\n"
    "ECCENTRICITY = 0.0003646\n"
    "INCLINATION = 51.6424 [deg]\n"
    "RA_OF_ASC_NODE = 32.9776 [deg]\n"
    "ARG_OF_PERICENTER = 28.7227 [deg]\n"
    "MEAN_ANOMALY = 39.5332 [deg]\n"
    "EPHEMERIS_TYPE = 0\n"
    "CLASSIFICATION_TYPE = U\n"
    "NORAD_CAT_ID = 25544\n"
    "ELEMENT_SET_NO = 999\n"
    "REV_AT_EPOCH = 9561\n"
    "BSTAR = 0.38550E-4 [1/ER]\n"
    "MEAN_MOTION_DOT = 0.00002078 [rev/day**2]\n"
    "MEAN_MOTION_DDOT = 0 [rev/day**3]\n";

// The name holds a comma and doubled quotes, and the last field a line break inside quotes, so
// neither commas nor line ends can be split on without following the quotes. Some numbers lack the
// leading zero or end in a different number of digits than in the other forms.
const std::string issCsv =
    "NORAD_CAT_ID,OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,"
    "RA_OF_ASC_NODE,ARG_OF_PERICENTER,MEAN_ANOMALY,EPHEMERIS_TYPE,CLASSIFICATION_TYPE,"
    "ELEMENT_SET_NO,REV_AT_EPOCH,BSTAR,MEAN_MOTION_DOT,MEAN_MOTION_DDOT,EXTRA\n"
    "25544,\"ISS (ZARYA), \"\"ALPHA\"\"\",1998-067A,2018-01-20T21:33:14.841216Z,15.5419008,"
    ".0003646,51.6424,32.9776,28.7227,39.5332,0,U,999,9561,.3855E-4,.2078E-4,0,\"a\nb\"\n";

// MEAN_MOTION, RA_OF_ASC_NODE and NORAD_CAT_ID are texts, the other numbers plain JSON numbers,
// and DECAY_DATE is null, which must not upset the reading.
const std::string issJson =
    "[{\"OBJECT_NAME\":\"ISS (ZARYA)\",\"OBJECT_ID\":\"1998-067A\","
    "\"EPOCH\":\"2018-01-20T21:33:14.841216\",\"MEAN_MOTION\":\"15.54190080\","
    "\"ECCENTRICITY\":0.0003646,\"INCLINATION\":51.6424,\"RA_OF_ASC_NODE\":\"32.9776\","
    "\"ARG_OF_PERICENTER\":28.7227,\"MEAN_ANOMALY\":39.5332,\"EPHEMERIS_TYPE\":0,"
    "\"CLASSIFICATION_TYPE\":\"U\",\"NORAD_CAT_ID\":\"25544\",\"ELEMENT_SET_NO\":999,"
    "\"REV_AT_EPOCH\":9561,\"BSTAR\":3.855e-5,\"MEAN_MOTION_DOT\":2.078e-05,"
    "\"MEAN_MOTION_DDOT\":0,\"DECAY_DATE\":null}]";

// The text starts with a UTF-8 byte order mark, which the telling of the form has to get past. The
// epoch is given by day of the year, 2018-020 being 20 January, and MEAN_MOTION has an attribute
// and blanks around its value.
const std::string issXml =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<omm xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" id=\"CCSDS_OMM_VERS\" "
    "version=\"2.0\">\n"
    "<header><CREATION_DATE>2018-01-21T00:00:00</CREATION_DATE></header>\n"
    "<body><segment>\n"
    "<metadata><OBJECT_NAME><![CDATA[ISS (ZARYA)]]></OBJECT_NAME>"
    "<OBJECT_ID>1998-067A</OBJECT_ID><CENTER_NAME>EARTH</CENTER_NAME>"
    "<REF_FRAME>TEME</REF_FRAME><TIME_SYSTEM>UTC</TIME_SYSTEM>"
    "<MEAN_ELEMENT_THEORY>SGP4</MEAN_ELEMENT_THEORY></metadata>\n"
    "<data>\n"
    "<!-- the mean elements -->\n"
    "<meanElements><EPOCH>2018-020T21:33:14.841216</EPOCH>"
    "<MEAN_MOTION units=\"rev/day\"> 15.54190080 </MEAN_MOTION>"
    "<ECCENTRICITY>0.0003646</ECCENTRICITY><INCLINATION>51.6424</INCLINATION>"
    "<RA_OF_ASC_NODE>32.9776</RA_OF_ASC_NODE><ARG_OF_PERICENTER>28.7227</ARG_OF_PERICENTER>"
    "<MEAN_ANOMALY>39.5332</MEAN_ANOMALY></meanElements>\n"
    "<tleParameters><EPHEMERIS_TYPE>0</EPHEMERIS_TYPE>"
    "<CLASSIFICATION_TYPE>U</CLASSIFICATION_TYPE><NORAD_CAT_ID>25544</NORAD_CAT_ID>"
    "<ELEMENT_SET_NO>999</ELEMENT_SET_NO><REV_AT_EPOCH>9561</REV_AT_EPOCH>"
    "<BSTAR>0.3855E-4</BSTAR><MEAN_MOTION_DOT>2.078E-5</MEAN_MOTION_DOT>"
    "<MEAN_MOTION_DDOT>0</MEAN_MOTION_DDOT></tleParameters>\n"
    "<userDefinedParameters><USER_DEFINED parameter=\"X\">1</USER_DEFINED>"
    "</userDefinedParameters>\n"
    "</data></segment></body></omm>\n";

// One text and what must come of it. The field what also becomes the test's name through caseName,
// so it has to differ between cases.
struct Form {
  const char* what;
  std::string text;
  ElementDataForm form;
  const char* name;  // the ISS's name as the text gives it
};

class Forms : public ::testing::TestWithParam<Form> {};

// The reference is the two-line set read by parseElementSet, not numbers written out here, so
// every encoding is held to the same elements.
TEST_P(Forms, AreToldByContentAndGiveTheElementsOfTheTwoLineSet) {
  EXPECT_EQ(elementDataFormOf(GetParam().text), GetParam().form);
  const auto sets = readElementData(GetParam().text, "iss");
  ASSERT_EQ(sets.size(), 1u);
  // The set's epoch 18020.89808844 is day 20 of 2018 and 0.89808844 of a day, 77594.841216 s, or
  // 21:33:14.841216 as the OMM texts have it. Neighbouring doubles near this Julian date lie about
  // 4e-5 s apart, so a tolerance of a microsecond asks for the same double from both.
  const OrbitalElements expected = parseElementSet("", issLine1, issLine2, "1", "2");
  const OrbitalElements& set = sets[0];
  EXPECT_EQ(set.name, GetParam().name);
  EXPECT_EQ(set.catalogNumber, 25544);
  // The epoch to the microsecond the OMM gives; the numbers as the same decimals give them.
  EXPECT_NEAR(set.epochJulianDate, expected.epochJulianDate, 1e-6 / 86400);
  EXPECT_DOUBLE_EQ(set.meanMotionRevPerDay, expected.meanMotionRevPerDay);
  EXPECT_DOUBLE_EQ(set.eccentricity, expected.eccentricity);
  EXPECT_DOUBLE_EQ(set.inclinationDeg, expected.inclinationDeg);
  EXPECT_DOUBLE_EQ(set.rightAscensionDeg, expected.rightAscensionDeg);
  EXPECT_DOUBLE_EQ(set.argumentOfPerigeeDeg, expected.argumentOfPerigeeDeg);
  EXPECT_DOUBLE_EQ(set.meanAnomalyDeg, expected.meanAnomalyDeg);
  // The two-line set writes 38550-4 with an implied decimal point and exponent, 0.38550E-4, which
  // the JSON gives as 3.855e-5.
  EXPECT_DOUBLE_EQ(set.bstar, expected.bstar);
  EXPECT_DOUBLE_EQ(set.meanMotionDot, expected.meanMotionDot);
  EXPECT_DOUBLE_EQ(set.meanMotionDDot, expected.meanMotionDDot);
  // The second line ends in 95614, where the last digit is the line's checksum, leaving revolution
  // 9561.
  EXPECT_EQ(set.revolutionNumberAtEpoch, expected.revolutionNumberAtEpoch);
}

// The case of one JSON object takes the first and last characters, the array's brackets, off
// issJson. The KVN case with comments starts with an empty line, so the form cannot be told from
// the first line alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, Forms,
    ::testing::Values(Form{"two-line set", "ISS (ZARYA)\n" + issLine1 + "\n" + issLine2 + "\n",
                           ElementDataForm::twoLineSets, "ISS (ZARYA)"},
                      Form{"KVN", issKvn, ElementDataForm::ommKvn, "ISS (ZARYA)"},
                      Form{"KVN after comments and CR LF",
                           "\r\nCOMMENT from a source\r\n" + std::string(issKvn),
                           ElementDataForm::ommKvn, "ISS (ZARYA)"},
                      Form{"CSV, quoted fields and an extra column", issCsv,
                           ElementDataForm::ommCsv, "ISS (ZARYA), \"ALPHA\""},
                      Form{"JSON, numbers as numbers and as texts", issJson,
                           ElementDataForm::ommJson, "ISS (ZARYA)"},
                      Form{"JSON, one object", issJson.substr(1, issJson.size() - 2),
                           ElementDataForm::ommJson, "ISS (ZARYA)"},
                      Form{"XML, one omm", issXml, ElementDataForm::ommXml, "ISS (ZARYA)"}),
    [](const auto& info) { return test::caseName(info.param.what); });

// Each record is cut from issXml at its omm element, leaving out the byte order mark and the XML
// declaration, which may stand only at the start of a document.
TEST(Forms, XmlNdmHoldsRecordsNumberedInOrder) {
  const std::string body = issXml.substr(issXml.find("<omm "));
  std::string second = body;
  // The 19 characters replaced are the tag and the old number, so the closing tag stays in place.
  // The new number has six digits, more than the five columns of a two-line set.
  second.replace(second.find("<NORAD_CAT_ID>25544"), 19, "<NORAD_CAT_ID>100123");
  const auto sets = readElementData("<ndm>\n" + body + second + "</ndm>\n", "sats.xml");
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0].catalogNumber, 25544);
  EXPECT_EQ(sets[1].catalogNumber, 100123);
  std::string third = body;
  // Only the second record is faulty. The error names it, counting from 1, and the good first
  // record does not save the call from throwing.
  third.replace(third.find("<INCLINATION>51.6424"), 20, "<INCLINATION>-1");
  try {
    readElementData("<ndm>" + body + third + "</ndm>", "sats.xml");
    FAIL() << "accepted";
  } catch (const ReportError& error) {
    EXPECT_STREQ(error.what(), "sats.xml: record 2: INCLINATION -1 is outside 0 to 180");
  }
}

TEST(Forms, CatalogueNumbersHaveUpToNineDigitsAndAreNeverCut) {
  // Gives the KVN text with another catalogue number. The length 20 covers the keyword, the equals
  // sign and the old five digits, and must change with them.
  const auto withNumber = [](const std::string& number) {
    std::string kvn = issKvn;
    kvn.replace(kvn.find("NORAD_CAT_ID = 25544"), 20, "NORAD_CAT_ID = " + number);
    return kvn;
  };
  EXPECT_EQ(readElementData(withNumber("100123"), "k")[0].catalogNumber, 100123);
  EXPECT_EQ(readElementData(withNumber("999999999"), "k")[0].catalogNumber, 999999999);
  EXPECT_EQ(readElementData(withNumber("100123"), "k")[0].name, "ISS (ZARYA)");
  // 1000000000 would still fit a 32-bit integer, so it is the limit of nine digits that refuses
  // it, not an overflow. The others have a sign, a decimal point or letters, and must be refused
  // whole rather than read up to the first odd character.
  for (const std::string number : {"1000000000", "-5", "12.5", "A0123", "1e3x"}) {
    EXPECT_THROW(readElementData(withNumber(number), "k"), ReportError) << number;
  }
}

// The time holds whole seconds only, and the fraction is kept apart to be added to the expected
// seconds.
struct Epoch {
  const char* text;
  CivilTime time;
  double fraction;  // of the second
};

// Day-of-year dates follow the leap year: 2024-366 is 31 December 2024, while 2018-366 is among
// the refused texts because 2018 has 365 days.
TEST(IsoTime, ReadsTheEpochFormsOfElementData) {
  const Epoch good[] = {
      {"2018-01-20T21:33:14.841216", {2018, 1, 20, 21, 33, 14}, 0.841216},
      {"2018-01-20T21:33:14.841216Z", {2018, 1, 20, 21, 33, 14}, 0.841216},
      {"2018-020T21:33:14.5", {2018, 1, 20, 21, 33, 14}, 0.5},
      {"2024-366T00:00:00", {2024, 12, 31, 0, 0, 0}, 0},
      {"2024-02-29T23:59:59.999999999", {2024, 2, 29, 23, 59, 59}, 0.999999999},
  };
  // Results are compared as seconds. The tolerance of 2e-5 s is about half the step between
  // neighbouring doubles at these Julian dates, 2^-31 of a day or some 4e-5 s, so little beyond
  // rounding is allowed.
  for (const Epoch& epoch : good) {
    const auto julianDate = julianDateOfIsoTime(epoch.text);
    // Stops the test here on an empty result, because the value is read just below.
    ASSERT_TRUE(julianDate.has_value()) << epoch.text;
    EXPECT_NEAR(secondsOfJulianDate(*julianDate),
                static_cast<double>(secondsFromCivil(epoch.time)) + epoch.fraction, 2e-5)
        << epoch.text;
  }
  // Refused are a date without a time, a blank for the T, days that do not exist, hour 24, minute
  // or second 60 (so leap seconds too), a one-digit second, a point with no digits after it, an
  // offset in place of Z, a two-digit year and an empty text.
  for (const char* bad :
       {"2018-01-20", "2018-01-20 21:33:14", "2018-02-30T00:00:00", "2018-366T00:00:00",
        "2018-01-20T24:00:00", "2018-01-20T21:60:00", "2018-01-20T21:33:60", "2018-01-20T21:33:1",
        "2018-01-20T21:33:14.", "2018-01-20T21:33:14+09:00", "18-01-20T21:33:14", ""}) {
    EXPECT_FALSE(julianDateOfIsoTime(bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace pasken::predict
