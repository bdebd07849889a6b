/*
 * Bytes go one by one into a PageComposer, which draws on a RecordingPrinterDevice, and the
 * device's list of operations is compared with an expected list of strings. A text record carries
 * x, y and the character, on a grid of 144 twips a column and 240 a line. The expected lists
 * therefore fix both the positions and the order in which documents, sheets and texts begin and
 * end. The later tests make a chosen operation fail through failOn, set before the byte that meets
 * it, and check which error is raised and what is still ended.
 */
#include "channels/printer/page_composer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channels/errors/error_numbers.h"
#include "tests/support/error_number_of.h"
#include "tests/support/recording_printer_device.h"

namespace pasken {
namespace {

using test::a4WithSixthInchStrips;
using test::errorNumberOf;
using test::RecordingPrinterDevice;
using test::sheetWithPrintableArea;
using test::textRecord;
using Operations = std::vector<std::string>;

// Line n stays on a sheet while 240 * n + h is below the printable height. The height cases are
// built from this value and also pass it to sheetWithPrintableArea, so both must change together.
constexpr int h = 210;

// The cast matters where char is signed: there \x88 is negative, and the cast makes it 136. An
// exception from putByte leaves the loop, so the bytes after the failing one are not put.
void putBytes(PageComposer& composer, const std::string& bytes) {
  for (const char byte : bytes) composer.putByte(static_cast<unsigned char>(byte));
}

// The records of a line of one-byte characters starting at column 0 of line `line`.
Operations textsOfLine(const std::string& bytes, int line) {
  Operations texts;
  for (std::size_t column = 0; column < bytes.size(); ++column) {
    texts.push_back(
        textRecord(144 * static_cast<int>(column), 240 * line, std::string(1, bytes[column])));
  }
  return texts;
}

// Joins two expected lists. The left one is taken by value, so a shared beginning such as drawnAB
// is copied and can serve several cases; an empty right side adds nothing.
Operations operator+(Operations left, const Operations& right) {
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

class PageComposerTest : public ::testing::Test {
 protected:
  explicit PageComposerTest(SheetMetrics metrics = a4WithSixthInchStrips())
      : device(metrics), composer(device, "Pasken") {}

  // The device is declared before the composer because members are built in this order and the
  // composer's constructor takes the device.
  RecordingPrinterDevice device;
  PageComposer composer;
};

TEST_F(PageComposerTest, FirstByteBeginsDocumentAndSheetAndEndDocumentEndsBoth) {
  putBytes(composer, "AB");
  composer.endDocument();
  EXPECT_EQ(device.operations(),
            (Operations{"document Pasken", "sheet", textRecord(0, 0, "A"), textRecord(144, 0, "B"),
                        "end sheet", "end document"}));
}

TEST_F(PageComposerTest, LineEndsAndControlBytesMoveOnTheGrid) {
  struct Case {
    std::string bytes;
    Operations texts;
  };
  // A tab goes to the next multiple of eight columns, 8 * 144 = 1152, and a backspace from there
  // to 7 * 144 = 1008. A carriage return alone changes x and keeps y. The literal "\x88\x9f" "A"
  // is in two parts because a hex escape would take the A as a further digit.
  const Case cases[] = {
      {"A\r\nB", {textRecord(0, 0, "A"), textRecord(0, 240, "B")}},
      {"A\nB", {textRecord(0, 0, "A"), textRecord(144, 240, "B")}},  // x kept
      {"A\vB", {textRecord(0, 0, "A"), textRecord(144, 240, "B")}},  // 11 as a line feed
      {"AB\rC", {textRecord(0, 0, "A"), textRecord(144, 0, "B"), textRecord(0, 0, "C")}},
      {"A\tB", {textRecord(0, 0, "A"), textRecord(1152, 0, "B")}},
      {"\tB", {textRecord(1152, 0, "B")}},
      {"\t\tB", {textRecord(2304, 0, "B")}},  // from a stop to the next one
      {"AB\bC", {textRecord(0, 0, "A"), textRecord(144, 0, "B"), textRecord(144, 0, "C")}},
      {"\bA", {textRecord(0, 0, "A")}},       // nothing to go back over
      {"\t\bA", {textRecord(1008, 0, "A")}},  // a tab counts eight columns
      {"\x01", {textRecord(0, 0, "\x01")}},   // other control codes are characters
      {"\x88\x9f"
       "A",
       {textRecord(0, 0, "\x88\x9f"), textRecord(288, 0, "A")}},
      {"\x82\nA", {textRecord(0, 0, "\x82\n"), textRecord(288, 0, "A")}},  // any second byte
  };
  for (const Case& c : cases) {
    // These locals hide the fixture's members of the same names. A fresh pair for each case keeps
    // the position, the open document and the records of one case out of the next.
    RecordingPrinterDevice device;
    PageComposer composer(device, "Pasken");
    putBytes(composer, c.bytes);
    EXPECT_EQ(device.operations(), (Operations{"document Pasken", "sheet"} + c.texts))
        << "bytes: " << ::testing::PrintToString(c.bytes);
  }
}

// An A4 sheet with 1/6-inch strips is 11905 twips wide with 11425 printable: more than 79
// and less than 80 bytes of 144 twips.
TEST_F(PageComposerTest, CharacterPastThePrintableWidthMovesToTheNextLine) {
  struct Case {
    std::string bytes;
    Operations lastTexts;
  };
  const std::string bytes78(78, 'a');
  const std::string bytes77(77, 'a');
  // A character fits when its right edge is below 11425. After 78 bytes, b ends at 79 * 144 =
  // 11376 and stays, while c would end at 11520 and moves. The tab after 78 bytes has its next
  // stop at column 80, x = 11520, which is outside; after 71 bytes the stop is column 72, x =
  // 10368.
  const Case cases[] = {
      {bytes78 + "bc", {textRecord(11232, 0, "b"), textRecord(0, 240, "c")}},
      // A double-byte character whose second byte would not fit moves whole.
      {bytes78 + "\x88\x9f", {textRecord(0, 240, "\x88\x9f")}},
      {bytes77 + "\x88\x9f", {textRecord(11088, 0, "\x88\x9f")}},
      // A tab whose stop lies outside the printable width becomes a line end.
      {bytes78 + "\tb", {textRecord(0, 240, "b")}},
      {std::string(71, 'a') + "\tb", {textRecord(10368, 0, "b")}},
  };
  for (const Case& c : cases) {
    RecordingPrinterDevice device;
    PageComposer composer(device, "Pasken");
    putBytes(composer, c.bytes);
    const Operations& operations = device.operations();
    // Just the end of the record is compared, since the leading run of a's is only there to reach
    // the column. The record must hold at least as many operations as lastTexts, or the iterator
    // would start before its beginning.
    const Operations last(operations.end() - static_cast<long>(c.lastTexts.size()),
                          operations.end());
    EXPECT_EQ(last, c.lastTexts) << "bytes: " << ::testing::PrintToString(c.bytes);
  }
}

// Compares the whole record, so a byte lost or drawn twice at the wrap would also be noticed.
TEST_F(PageComposerTest, EightyBytesPutSeventyNineOnALineOfA4) {
  const std::string line(80, 'x');
  putBytes(composer, line);
  EXPECT_EQ(device.operations(), (Operations{"document Pasken", "sheet"} +
                                  textsOfLine(line.substr(0, 79), 0) + textsOfLine("x", 1)));
}

TEST_F(PageComposerTest, BytesOnALineFollowFromThePrintableWidth) {
  struct Case {
    int printableWidth;
    int bytesOnFirstLine;
  };
  // The right edge must be strictly below the width: at 79 * 144 = 11376 the 79th byte would end
  // exactly on the limit and moves down, and one twip more lets it stay.
  const Case cases[] = {
      {79 * 144, 78},
      {79 * 144 + 1, 79},
      {80 * 144, 79},
      {80 * 144 + 1, 80},
  };
  for (const Case& c : cases) {
    // The same counts are expected with and without strips, because the width given here is
    // already the printable one.
    for (const int strip : {0, 240}) {
      RecordingPrinterDevice device(sheetWithPrintableArea(c.printableWidth, 60 * 240, strip, h));
      PageComposer composer(device, "Pasken");
      // 81 bytes overfill even the widest case: 80 stay on the first line and one goes to the
      // second. In the narrowest it is 78 and 3.
      putBytes(composer, std::string(81, 'x'));
      const std::string firstLine(static_cast<std::size_t>(c.bytesOnFirstLine), 'x');
      EXPECT_EQ(test::sheetsAsLines(device.operations()),
                (std::vector<std::string>{"=== sheet", firstLine,
                                          std::string(81 - firstLine.size(), 'x')}))
          << "printable width " << c.printableWidth << ", strips " << strip;
    }
  }
}

TEST_F(PageComposerTest, A4SheetHoldsSixtyEightLines) {
  // 16837 - 480 = 16357 printable: 67 * 240 + h < 16357 <= 68 * 240 + h.
  std::string lines;
  for (int line = 0; line < 69; ++line) lines += "L\r\n";
  putBytes(composer, lines);
  Operations expected = {"document Pasken", "sheet"};
  for (int line = 0; line < 68; ++line) expected.push_back(textRecord(0, 240 * line, "L"));
  expected = expected + Operations{"end sheet", "sheet", textRecord(0, 0, "L")};
  EXPECT_EQ(device.operations(), expected);
}

// A timetable page: 64 lines of text and an empty one, then the next page's form feed.
TEST_F(PageComposerTest, SixtyFiveLinePageAgainstThePrintableHeight) {
  struct Case {
    const char* name;
    int printableHeight;
    Operations beforeFormFeed;  // after the 64 texts
    Operations afterFormFeed;
  };
  const Case cases[] = {
      {"one sheet", 65 * 240 + h + 1, {}, {"end sheet", "end document"}},
      // The line feed after the last line fills the sheet: the form feed makes an empty one.
      {"form feed on an empty sheet",
       65 * 240 + h,
       {"end sheet"},
       {"sheet", "end sheet", "end document"}},
      {"form feed on an empty sheet, lowest height",
       64 * 240 + h + 1,
       {"end sheet"},
       {"sheet", "end sheet", "end document"}},
      // The empty last line begins a second sheet, which the form feed ends.
      {"empty line on a second sheet",
       64 * 240 + h,
       {"end sheet", "sheet"},
       {"end sheet", "end document"}},
  };
  for (const Case& c : cases) {
    RecordingPrinterDevice device(sheetWithPrintableArea(11425, c.printableHeight, 240, h));
    PageComposer composer(device, "Pasken");
    std::string page;
    for (int line = 0; line < 64; ++line) page += "T\r\n";
    putBytes(composer, page + "\r\n");
    Operations expected = {"document Pasken", "sheet"};
    for (int line = 0; line < 64; ++line) expected.push_back(textRecord(0, 240 * line, "T"));
    // Checked before the form feed as well, to tell a sheet ended by a line feed from one ended by
    // the form feed.
    EXPECT_EQ(device.operations(), expected + c.beforeFormFeed) << c.name;
    putBytes(composer, "\f");
    EXPECT_EQ(device.operations(), expected + c.beforeFormFeed + c.afterFormFeed) << c.name;
    EXPECT_FALSE(composer.documentOpen()) << c.name;
  }
}

TEST_F(PageComposerTest, FormFeedEndsTheDocumentAndTheNextByteBeginsANewOne) {
  putBytes(composer, "A\r\nB\fC");
  EXPECT_EQ(device.operations(), (Operations{"document Pasken", "sheet", textRecord(0, 0, "A"),
                                             textRecord(0, 240, "B"), "end sheet", "end document",
                                             "document Pasken", "sheet", textRecord(0, 0, "C")}));
}

TEST_F(PageComposerTest, LineEndAloneBeginsASheetThatIsPrintedEmpty) {
  putBytes(composer, "\r\n");
  composer.endDocument();
  EXPECT_EQ(device.operations(),
            (Operations{"document Pasken", "sheet", "end sheet", "end document"}));
}

TEST_F(PageComposerTest, SecondByteOfADoubleByteCharacterIsNeverItsOwnCharacter) {
  // A form feed right after a lead byte is its second byte, not the end of the document.
  putBytes(composer, "\x81\f");
  EXPECT_TRUE(composer.documentOpen());
  EXPECT_EQ(device.operations(),
            (Operations{"document Pasken", "sheet", textRecord(0, 0, "\x81\f")}));
}

// All four operations come from the form feed, which begins a document and a sheet when none is
// open and ends both. The calls of endDocument before and after it add nothing.
TEST_F(PageComposerTest, EndDocumentWithNothingOpenDoesNothing) {
  composer.endDocument();
  putBytes(composer, "\f");
  composer.endDocument();
  EXPECT_EQ(device.operations(),
            (Operations{"document Pasken", "sheet", "end sheet", "end document"}));
}

TEST_F(PageComposerTest, FailureEndsTheOpenDocumentAndTheNextByteBeginsANewOne) {
  struct Case {
    const char* name;
    std::string failing;
    int occurrence;
    std::string bytes;  // the last byte fails
    Operations afterFailure;
  };
  const Operations drawnAB = {"document Pasken", "sheet", textRecord(0, 0, "A"),
                              textRecord(144, 0, "B")};
  const Case cases[] = {
      {"drawing", "text", 3, "ABC",
       drawnAB + Operations{textRecord(288, 0, "C") + " failed", "end sheet", "end document"}},
      {"beginning a sheet", "sheet", 2, "AB\fC",
       drawnAB + Operations{"end sheet", "end document", "document Pasken", "sheet failed",
                            "end document"}},
      {"ending a full sheet", "end sheet", 1, std::string("AB") + std::string(68, '\n'),
       drawnAB + Operations{"end sheet failed", "end document"}},
      {"ending the document", "end document", 1, "AB\f",
       drawnAB + Operations{"end sheet", "end document failed"}},
  };
  for (const Case& c : cases) {
    RecordingPrinterDevice device;
    PageComposer composer(device, "Pasken");
    device.failOn(c.failing, c.occurrence, error::deviceFault);
    putBytes(composer, c.bytes.substr(0, c.bytes.size() - 1));
    // Only the last byte is put inside errorNumberOf, which pins the error to that byte; an
    // earlier one would escape from the call above and fail the test.
    EXPECT_EQ(errorNumberOf([&] { putBytes(composer, c.bytes.substr(c.bytes.size() - 1)); }),
              error::deviceFault)
        << c.name;
    EXPECT_EQ(device.operations(), c.afterFailure) << c.name;
    EXPECT_FALSE(composer.documentOpen()) << c.name;

    // With the record emptied, only the operations for D are compared. They must begin with a new
    // document and place D at 0, 0, so nothing of the failed document carries over.
    device.clear();
    putBytes(composer, "D");
    EXPECT_EQ(device.operations(), (Operations{"document Pasken", "sheet", textRecord(0, 0, "D")}))
        << c.name;
  }
}

// Ending the document is still attempted after the sheet's ending has failed. Its systemFailure
// must not replace the deviceFault that came first, and the document counts as closed although
// both endings failed.
TEST_F(PageComposerTest, FirstFailureIsRaisedWhenEndingTheDocumentFailsToo) {
  device.failOn("end sheet", 1, error::deviceFault);
  device.failOn("end document", 1, error::systemFailure);
  putBytes(composer, "A");
  EXPECT_EQ(errorNumberOf([&] { composer.endDocument(); }), error::deviceFault);
  EXPECT_EQ(device.operations(), (Operations{"document Pasken", "sheet", textRecord(0, 0, "A"),
                                             "end sheet failed", "end document failed"}));
  EXPECT_FALSE(composer.documentOpen());
}

// The second "document" is the one B needs. As it never began, no ending follows the failed
// record, and B is not drawn later: C makes the next attempt and takes position 0, 0.
TEST_F(PageComposerTest, LaterDocumentThatCannotBeginRaisesItsErrorAndIsTriedAgain) {
  device.failOn("document", 2, error::systemFailure);
  putBytes(composer, "A\f");
  EXPECT_EQ(errorNumberOf([&] { putBytes(composer, "B"); }), error::systemFailure);
  EXPECT_FALSE(composer.documentOpen());
  putBytes(composer, "C");
  EXPECT_EQ(device.operations(), (Operations{"document Pasken", "sheet", textRecord(0, 0, "A"),
                                             "end sheet", "end document", "document Pasken failed",
                                             "document Pasken", "sheet", textRecord(0, 0, "C")}));
}

}  // namespace
}  // namespace pasken
