// Whole runs of pasken-report on element data in every form it reads: the same elements as
// two-line sets and as OMM in CSV, JSON, XML and KVN, written by another program
// (tests/predict/data/make-omm-data), give the same report byte for byte; catalogue numbers
// beyond five digits; a satellite given by several files; malformed OMM records.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "tests/predict/fixture_reports.h"
#include "tests/predict/report_runs.h"
#include "tests/support/case_names.h"
#include "tests/support/temporary_folder.h"

namespace pasken::predict {
namespace {

using test::fileBytes;
using test::ReportRun;
using test::runReport;
using test::writeFileBytes;

// A run on element data over the fixture reports' station and span, the report on standard
// output.
ReportRun runOnElements(std::vector<std::string> arguments) {
  // Both sides of every comparison made through this function share these options, so a difference
  // in output can come only from the arguments that the caller adds.
  const std::vector<std::string> common = {"--station=Tokyo,35.68,139.77,40",
                                           "--start=2018-01-21 00:00", "--days=3", "-o", "-"};
  // The vector is taken by value, so the insertion changes this function's copy and not the
  // caller's list. The caller's own options and files follow the common ones in their given order.
  arguments.insert(arguments.begin(), common.begin(), common.end());
  return runReport(arguments, "", test::fixtureStart);
}

std::string data(const std::string& name) { return test::elementData + "/" + name; }

// The fixture is the part of the two-line set's file name between "tle-" and ".txt", so
// "10sats-2018-01" stands for tle-10sats-2018-01.txt. The other field is the whole name of the OMM
// file with the same elements.
struct Encoding {
  const char* fixture;
  const char* file;
};

class OmmEncodings : public ::testing::TestWithParam<Encoding> {};

// Two runs that fail alike, or two reports without a pass, would also compare equal. The status
// checks and the check for sections rule that out before the reports are compared.
TEST_P(OmmEncodings, GiveTheReportOfTheSameTwoLineSets) {
  const ReportRun fromSets =
      runOnElements({data(std::string("tle-") + GetParam().fixture + ".txt")});
  const ReportRun fromOmm = runOnElements({data(GetParam().file)});
  ASSERT_EQ(fromOmm.status, 0) << fromOmm.errors;
  ASSERT_EQ(fromSets.status, 0) << fromSets.errors;
  // The messages are compared with each other and not with an empty string: a run may print some,
  // as long as both forms of the elements bring the same ones.
  EXPECT_EQ(fromOmm.errors, fromSets.errors);
  ASSERT_FALSE(test::sectionsOfReport(fromSets.output).empty());
  // Comparing inside EXPECT_TRUE keeps a failure to the short message, where EXPECT_EQ would print
  // both reports.
  EXPECT_TRUE(fromOmm.output == fromSets.output) << "the reports differ";
}

// The cases are named after the OMM file because each fixture occurs four times, once for each
// format, and the names within a suite must differ.
INSTANTIATE_TEST_SUITE_P(Fixtures, OmmEncodings,
                         ::testing::Values(Encoding{"10sats-2018-01", "omm-10sats-2018-01.csv"},
                                           Encoding{"10sats-2018-01", "omm-10sats-2018-01.json"},
                                           Encoding{"10sats-2018-01", "omm-10sats-2018-01.xml"},
                                           Encoding{"10sats-2018-01", "omm-10sats-2018-01.kvn"},
                                           Encoding{"43sats-2018-01", "omm-43sats-2018-01.csv"},
                                           Encoding{"43sats-2018-01", "omm-43sats-2018-01.json"},
                                           Encoding{"43sats-2018-01", "omm-43sats-2018-01.xml"},
                                           Encoding{"43sats-2018-01", "omm-43sats-2018-01.kvn"}),
                         [](const auto& info) { return test::caseName(info.param.file); });

// The ISS of the 10-satellite set, numbered 100123 in OMM and A0123 in a two-line set.
TEST(LargeCatalogueNumbers, SelectTheSatelliteWithTheElementsTheyCarry) {
  // The reference run selects the ISS by its usual number. Its single section shows that the
  // selection found the satellite, so the comparisons below are not made against an empty report.
  const ReportRun iss = runOnElements({"--sats=25544", data("tle-10sats-2018-01.txt")});
  ASSERT_EQ(iss.status, 0) << iss.errors;
  ASSERT_EQ(test::sectionsOfReport(iss.output).size(), 1u);
  for (const char* file : {"omm-100123-2018-01.csv", "tle-a0123-2018-01.txt"}) {
    SCOPED_TRACE(file);
    // The ISS is in the first file under 25544 as well, so the run has both numbers before it and
    // must pick the one asked for. In the two-line form the letter A counts as 10 in the
    // ten-thousands: A0123 is 10 * 10000 + 123 = 100123.
    const ReportRun run =
        runOnElements({"--sats=100123", data("tle-10sats-2018-01.txt"), data(file)});
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(run.output == iss.output) << "not the ISS's passes";
  }
  // The two numbers carry the same orbit. Two sections show that satellites are told apart by
  // number and not merged because their elements agree.
  const ReportRun both = runOnElements(
      {"--sats=100123,25544", data("omm-100123-2018-01.csv"), data("tle-10sats-2018-01.txt")});
  ASSERT_EQ(both.status, 0) << both.errors;
  EXPECT_EQ(test::sectionsOfReport(both.output).size(), 2u) << "two satellites, not one";
}

// The ISS's OMM record with its epoch moved a day on, from the KVN of the 10-satellite set.
std::string laterIssKvn() {
  // The record is cut out by finding the name, then searching back to the version line that opens
  // the record and forward to the one that opens the next. The line end in the name's pattern
  // keeps a longer name that begins with ISS from matching, and needs a file with plain LF line
  // ends.
  const std::string kvn = fileBytes(data("omm-10sats-2018-01.kvn"));
  const std::string start = "CCSDS_OMM_VERS";
  const auto name = kvn.find("= ISS\n");
  const auto begin = kvn.rfind(start, name);
  const auto end = kvn.find(start, name);
  // If the ISS were the last record, end would be npos and the length far too large; substr then
  // stops at the end of the text, so the record is still whole.
  std::string record = kvn.substr(begin, end - begin);
  const std::string epoch = "2018-01-20T21:33:14";
  const auto at = record.find(epoch);
  // ASSERT_NE cannot be used here, since it returns without a value and this function returns a
  // string. If the epoch is not found, the replace below throws std::out_of_range and the test
  // ends there.
  EXPECT_NE(at, std::string::npos);
  record.replace(at, epoch.size(), "2018-01-21T21:33:14");
  return record;
}

TEST(SeveralSources, KeepTheNewestEpochOfASatelliteInAnyOrder) {
  test::TemporaryFolder folder;
  writeFileBytes("later.kvn", laterIssKvn());
  const ReportRun alone = runOnElements({"--sats=ISS", "later.kvn"});
  ASSERT_EQ(alone.status, 0) << alone.errors;
  const ReportRun older = runOnElements({"--sats=ISS", data("tle-10sats-2018-01.txt")});
  // If both epochs gave the same passes, the loop below could not tell which set a run had used.
  ASSERT_NE(alone.output, older.output) << "the moved epoch changes the passes";
  // The newer set comes last, first and in the middle, so neither a rule of "first file wins" nor
  // one of "last file wins" passes all three. The third list also mixes JSON, KVN and two-line
  // sets.
  for (const auto& files : {std::vector<std::string>{data("tle-10sats-2018-01.txt"), "later.kvn"},
                            std::vector<std::string>{"later.kvn", data("tle-10sats-2018-01.txt")},
                            std::vector<std::string>{data("omm-10sats-2018-01.json"), "later.kvn",
                                                     data("tle-10sats-2018-01.txt")}}) {
    std::vector<std::string> arguments = {"--sats=ISS"};
    arguments.insert(arguments.end(), files.begin(), files.end());
    const ReportRun run = runOnElements(arguments);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(run.output == alone.output) << "not the newest set's passes";
  }
}

// A file's bytes, or the function that makes them when a case runs: a case of a megabyte is
// then not built in every run of the test program.
struct FileText {
  // The constructors are implicit so that a case can give a literal, a string or a function name
  // in its braces. A literal needs its own overload, because going through std::string would take
  // two user-defined conversions and only one is allowed.
  FileText(const char* bytes) : make([text = std::string(bytes)] { return text; }) {}
  FileText(std::string bytes) : make([text = std::move(bytes)] { return text; }) {}
  FileText(std::string (*generate)()) : make(generate) {}
  std::function<std::string()> make;
};

// The message is the expected error without the program's name before it and the line end after
// it, which the test adds. The first field only names the case.
struct BadRecord {
  const char* what;
  const char* file;
  FileText text;
  std::string message;
};

const std::string csvHeader =
    "OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,"
    "ARG_OF_PERICENTER,MEAN_ANOMALY,EPHEMERIS_TYPE,CLASSIFICATION_TYPE,NORAD_CAT_ID,"
    "ELEMENT_SET_NO,REV_AT_EPOCH,BSTAR,MEAN_MOTION_DOT,MEAN_MOTION_DDOT\r\n";
const std::string csvIss =
    "ISS (ZARYA),1998-067A,2018-01-20T21:33:14.841216,15.5419008,.0003646,51.6424,32.9776,"
    "28.7227,39.5332,0,U,25544,999,9561,.3855E-4,.2078E-4,0\r\n";

std::string repeated(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// The text is well formed, with as many closing tags as opening ones, so only its depth can be
// refused. It comes to about 1.4 million bytes: 200000 * 3 for the opening tags and 200000 * 4 for
// the closing ones.
std::string deeplyNestedXml() {
  return "<ndm>" + repeated("<a>", 200000) + repeated("</a>", 200000) + "</ndm>";
}

class MalformedOmm : public ::testing::TestWithParam<BadRecord> {};

TEST_P(MalformedOmm, EndsTheRunWithOneLineNamingTheRecordAndWritesNothing) {
  test::TemporaryFolder folder;
  writeFileBytes(GetParam().file, GetParam().text.make());
  const ReportRun run =
      runReport({"--station=Tokyo,35.68,139.77,40", "--start=2018-01-21 00:00", GetParam().file},
                "", test::fixtureStart);
  EXPECT_EQ(run.status, 65);
  EXPECT_EQ(run.errors, "pasken-report: " + GetParam().message + "\n");
  EXPECT_EQ(run.output, "");
  // The one entry is the input file itself; a report file written beside it would make the count
  // two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1) << "nothing written";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedOmm,
    ::testing::Values(
        BadRecord{"CSV row with too few columns", "sats.csv",
                  csvHeader + csvIss + "AO-7,1974-089B,2018-01-20T22:17:30.703776\r\n",
                  "sats.csv:3: the row has 3 fields, the header 17"},
        BadRecord{"CSV missing field", "sats.csv",
                  csvHeader + std::string(csvIss).replace(csvIss.find(",.3855E-4"), 9, ","),
                  "sats.csv:2: no BSTAR in the record"},
        BadRecord{"CSV value out of range", "sats.csv",
                  csvHeader + std::string(csvIss).replace(csvIss.find("51.6424"), 7, "181.5"),
                  "sats.csv:2: INCLINATION 181.5 is outside 0 to 180"},
        BadRecord{
            "CSV unparsable epoch", "sats.csv",
            csvHeader + std::string(csvIss).replace(csvIss.find("2018-01-20T"), 11, "2018-01-32T"),
            "sats.csv:2: EPOCH is not an ISO 8601 time: \"2018-01-32T21:33:14.841216\""},
        BadRecord{"CSV name Shift_JIS cannot hold", "sats.csv",
                  csvHeader + std::string(csvIss).replace(0, 11, "ISS \xF0\x9F\x9B\xB0"),
                  "sats.csv:2: the satellite's name: \"ISS \xF0\x9F\x9B\xB0\" has a character "
                  "that Shift_JIS cannot hold (read as UTF-8)"},
        BadRecord{"CSV quote not closed", "sats.csv", csvHeader + "\"ISS" + csvIss,
                  "sats.csv:2: a quoted field is not closed"},
        BadRecord{"JSON not valid", "sats.json",
                  "[{\"OBJECT_NAME\": \"ISS\", \"NORAD_CAT_ID\": 25544,}]",
                  "sats.json: not valid JSON: parse error at line 1, column 47: syntax error "
                  "while parsing object key - unexpected '}'; expected string literal"},
        BadRecord{"JSON record without a keyword", "sats.json",
                  "[{\"OBJECT_NAME\": \"ISS\", \"NORAD_CAT_ID\": 25544}]",
                  "sats.json: record 1: no EPOCH in the record"},
        BadRecord{"JSON element that is no object", "sats.json", "[[1, 2]]",
                  "sats.json: record 1: not an object of OMM keywords"},
        BadRecord{"XML not valid", "sats.xml", "<?xml version=\"1.0\"?>\n<ndm>\n<omm>\n</ndm>\n",
                  "sats.xml:4: not valid XML: invalid closing tag name"},
        BadRecord{"XML nested too deep for the parser", "sats.xml", deeplyNestedXml,
                  "sats.xml: the XML nests its elements more than 64 deep, which no element "
                  "data does"},
        BadRecord{"XML of another kind", "sats.xml", "<opm></opm>",
                  "sats.xml: the XML is neither an <ndm> nor an <omm>"},
        BadRecord{"KVN line without a value", "sats.kvn",
                  "CCSDS_OMM_VERS = 2.0\nOBJECT_NAME = ISS\nMEAN_MOTION 15.5\n",
                  "sats.kvn:3: not a KEY = value line"},
        BadRecord{"KVN of another theory", "sats.kvn",
                  "CCSDS_OMM_VERS = 2.0\nMEAN_ELEMENT_THEORY = DSST\n",
                  "sats.kvn:1: MEAN_ELEMENT_THEORY DSST: the elements are not SGP4's mean "
                  "elements"}),
    [](const auto& info) { return test::caseName(info.param.what); });

}  // namespace
}  // namespace pasken::predict
