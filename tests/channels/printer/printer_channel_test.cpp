/*
 * Drives the printer channel against a recording device and compares the operations it logged, so
 * the order of documents, sheets and text is pinned exactly. A statement goes through
 * beginPrinterOutput first and then one printItem call per item; the column and the open document
 * live in the channel and carry over between statements. A form feed ends the current document,
 * and finishPrintJob ends one that is still open. The layout tests read the log through
 * sheetsAsLines, the failure tests make the device fail at a chosen operation.
 */
#include "channels/printer/printer_channel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "channels/errors/error_numbers.h"
#include "tests/support/error_number_of.h"
#include "tests/support/recording_printer_device.h"

namespace pasken {
namespace {

using test::errorNumberOf;
using test::RecordingPrinterDevice;
using test::sheetsAsLines;
using test::sheetWithPrintableArea;
using test::textRecord;
using Lines = std::vector<std::string>;
using Operations = std::vector<std::string>;

struct PrintStatement {
  std::vector<Item> items;
  Separator last;  // the separator of the last item; the others have none
};

// Calls beginPrinterOutput for each statement, also when a document is already open, because the
// channel must accept that without starting another. Items before the last get no separator, so
// the next item goes on at the column where the one before it stopped.
void print(PrinterChannel& channel, const PrintStatement& statement) {
  channel.beginPrinterOutput();
  for (std::size_t i = 0; i < statement.items.size(); ++i) {
    channel.printItem(statement.items[i],
                      i + 1 == statement.items.size() ? statement.last : Separator::none);
  }
}

// The count must not be negative: the cast would turn it into a huge size and the string
// constructor would throw.
std::string repeated(char byte, int count) {
  return std::string(static_cast<std::size_t>(count), byte);
}

// Letters match in either case, but the length must be exact: even one trailing blank, as in "DC
// ", is refused. An expected error of 0 means that nothing was raised.
TEST(PrinterChannelTest, SelectsOnlyTheDcTypeAndTouchesNoDevice) {
  struct Case {
    std::string name;
    int error;
  };
  const Case cases[] = {
      {"DC", 0},
      {"dc", 0},
      {"dC", 0},
      {"", error::illegalFunctionCall},
      {"D", error::illegalFunctionCall},
      {"DCX", error::illegalFunctionCall},
      {"DC ", error::illegalFunctionCall},
      {"C", error::illegalFunctionCall},
      {"DC" + repeated(' ', 30), error::illegalFunctionCall},
  };
  for (const Case& c : cases) {
    // A new device and channel for each name, so that a selection made by one case can't decide
    // the next.
    RecordingPrinterDevice device;
    PrinterChannel channel(device);
    EXPECT_EQ(errorNumberOf([&] { channel.selectPrinterType(c.name); }), c.error)
        << "name: '" << c.name << "'";
    EXPECT_TRUE(device.operations().empty());
  }
}

TEST(PrinterChannelTest, NoDefaultPrinterRaises53AndTheNextStatementTriesAgain) {
  RecordingPrinterDevice device;
  device.setHasDefaultPrinter(false);
  PrinterChannel channel(device);
  channel.selectPrinterType("DC");
  EXPECT_EQ(errorNumberOf([&] { channel.beginPrinterOutput(); }), error::noDefaultPrinter);
  // The second call must fail like the first; a channel that took itself as open after the first
  // failure would raise nothing here.
  EXPECT_EQ(errorNumberOf([&] { channel.beginPrinterOutput(); }), error::noDefaultPrinter);
  EXPECT_TRUE(device.operations().empty());

  // The same channel now succeeds, so the lack of a printer is looked up at each attempt and not
  // remembered.
  device.setHasDefaultPrinter(true);
  channel.beginPrinterOutput();
  EXPECT_EQ(device.operations(), (Operations{"document channels_tests"}));
}

// Documents are named after the program's executable without its extension: this test
// program's, channels_tests (or channels_tests.exe).
TEST(PrinterChannelTest, OpeningBeginsTheDocumentOnceAndNoSheet) {
  RecordingPrinterDevice device;
  PrinterChannel channel(device);
  channel.beginPrinterOutput();
  EXPECT_EQ(device.operations(), (Operations{"document channels_tests"}));
  // A form feed with nothing printed before it still produces a sheet: the sheet begins, ends, and
  // the document ends with it.
  channel.printItem(std::string("\f"), Separator::none);
  channel.beginPrinterOutput();  // also after a form feed ended the document
  // The log is never cleared, so this list holds the first document too. No second "document"
  // entry follows: the call after the form feed leaves the next document to whatever is printed
  // next.
  EXPECT_EQ(device.operations(),
            (Operations{"document channels_tests", "sheet", "end sheet", "end document"}));
}

TEST(PrinterChannelTest, FailingFirstDocumentLeavesTheChannelClosed) {
  RecordingPrinterDevice device;
  // Only the first attempt to begin a document fails; the second goes through.
  device.failOn("document", 1, error::accessDenied);
  PrinterChannel channel(device);
  EXPECT_EQ(errorNumberOf([&] { channel.beginPrinterOutput(); }), error::accessDenied);
  // A second "document" entry can only appear if the channel still counts as closed. Had it
  // counted as open, this call would have recorded nothing, as in the test above.
  channel.beginPrinterOutput();
  EXPECT_EQ(device.operations(),
            (Operations{"document channels_tests failed", "document channels_tests"}));
}

// Every byte of a line of 200 columns fits on the sheet, so the lines show where the channel
// itself broke them.
TEST(PrinterChannelTest, BreaksItemsAtTheLineWidth) {
  struct Case {
    const char* name;
    // Run in order on one channel, so a column left by one statement is where the next one starts.
    std::vector<PrintStatement> statements;
    Lines lines;
  };
  // Leaves ten of the 80 columns free: five more bytes stay on the line, fifteen don't.
  const std::string a70 = repeated('a', 70);
  // An item is measured up to its first line end. If it would pass column 80 it starts on a new
  // line, and only what is still too long there is broken: 70 + 95 bytes give lines of 70, 80 and
  // 15. With "bbbbb\r\n" the first part ends at 75, so the item stays. A tab at 75 goes to 80 and
  // the b after it to 81, so the item moves, and its tab then counts from column 0 to 8. The
  // number 54 takes four bytes, " 54 ": 76 + 4 fits, 77 + 4 doesn't.
  const Case cases[] = {
      {"long item broken after 80 bytes",
       {{{repeated('a', 85)}, Separator::endLine}},
       {"=== sheet", repeated('a', 80), repeated('a', 5)}},
      {"exactly 80 bytes",
       {{{repeated('a', 80)}, Separator::endLine}, {{std::string("b")}, Separator::endLine}},
       {"=== sheet", repeated('a', 80), "b"}},
      {"item that would pass the width starts a new line",
       {{{a70, repeated('b', 15)}, Separator::endLine}},
       {"=== sheet", a70, repeated('b', 15)}},
      {"item moved to a new line and broken there",
       {{{a70, repeated('b', 95)}, Separator::endLine}},
       {"=== sheet", a70, repeated('b', 80), repeated('b', 15)}},
      {"item with a line end before the width is broken in place",
       {{{a70, "bbbbb\r\n" + repeated('c', 85)}, Separator::endLine}},
       {"=== sheet", a70 + "bbbbb", repeated('c', 80), repeated('c', 5)}},
      {"column carried from one statement to the next",
       {{{repeated('a', 50)}, Separator::none},
        {{repeated('b', 30)}, Separator::none},
        {{std::string("c")}, Separator::endLine}},
       {"=== sheet", repeated('a', 50) + repeated('b', 30), "c"}},
      {"carriage return sets the column back",
       {{{repeated('a', 70) + "\r", repeated('b', 75)}, Separator::endLine}},
       {"=== sheet", repeated('b', 75)}},
      {"line feed keeps the column",
       {{{repeated('a', 70) + "\n", repeated('b', 5)}, Separator::endLine}},
       {"=== sheet", a70, repeated(' ', 70) + "bbbbb"}},
      {"tab to the width moves the item",
       {{{repeated('a', 75), std::string("\tb")}, Separator::endLine}},
       {"=== sheet", repeated('a', 75), repeated(' ', 8) + "b"}},
      {"tab counts to the next multiple of eight",
       {{{std::string("a\t"), repeated('b', 72)}, Separator::endLine}},
       {"=== sheet", std::string("a").append(repeated(' ', 7)).append(repeated('b', 72))}},
      {"tab counts to the next multiple of eight, one byte too many",
       {{{std::string("a\t"), repeated('b', 73)}, Separator::endLine}},
       {"=== sheet", "a", repeated('b', 73)}},
      {"double-byte character at the width moves whole",
       {{{repeated('a', 79) + "\x88\x9f"}, Separator::endLine}},
       {"=== sheet", repeated('a', 79), "\x88\x9f"}},
      {"double-byte character moved whole counts two on the new line",
       {{{repeated('a', 79) + "\x88\x9f" + repeated('b', 79)}, Separator::endLine}},
       {"=== sheet", repeated('a', 79), "\x88\x9f" + repeated('b', 78), "b"}},
      {"number item counts its trailing blank",
       {{{repeated('a', 76), Number{54, NumberKind::single}}, Separator::endLine}},
       {"=== sheet", repeated('a', 76) + " 54 "}},
      {"number item that passes the width starts a new line",
       {{{repeated('a', 77), Number{54, NumberKind::single}}, Separator::endLine}},
       {"=== sheet", repeated('a', 77), " 54 "}},
      {"form feed alone sets the column back",
       {{{a70, std::string("\f"), repeated('b', 15)}, Separator::endLine}},
       {"=== sheet", a70, "=== sheet", repeated('b', 15)}},
  };
  for (const Case& c : cases) {
    // One byte is 144 units wide, as the text records of the last test show, so 200 * 144 units
    // hold 200 columns, far more than the 80 at which the channel breaks.
    RecordingPrinterDevice device(sheetWithPrintableArea(200 * 144, 60 * 240, 0, 210));
    PrinterChannel channel(device);
    channel.selectPrinterType("DC");
    for (const PrintStatement& statement : c.statements) print(channel, statement);
    EXPECT_EQ(sheetsAsLines(device.operations()), c.lines) << c.name;
  }
}

// Each form feed ends a document, so a page is a document of its own. The empty item with a line
// end that follows it puts a blank line at the top of pages 2 and 3.
TEST(PrinterChannelTest, ThreePagesAreThreeDocumentsAndTheLastEndsWithThePrintJob) {
  RecordingPrinterDevice device;
  PrinterChannel channel(device);
  channel.selectPrinterType("DC");
  print(channel, {{std::string("page 1")}, Separator::endLine});
  for (const char* page : {"page 2", "page 3"}) {
    print(channel, {{std::string("\f")}, Separator::none});
    print(channel, {{std::string()}, Separator::endLine});
    print(channel, {{std::string(page)}, Separator::endLine});
  }
  // Counts afresh at each call, so the same check works before and after the job is finished.
  auto documentsEnded = [&] {
    return std::count(device.operations().begin(), device.operations().end(), "end document");
  };
  EXPECT_EQ(
      std::count(device.operations().begin(), device.operations().end(), "document channels_tests"),
      3);
  // The third document has begun but no form feed follows its text, so it stays open until
  // finishPrintJob.
  EXPECT_EQ(documentsEnded(), 2);
  channel.finishPrintJob();
  EXPECT_EQ(documentsEnded(), 3);
  EXPECT_EQ(sheetsAsLines(device.operations()),
            (Lines{"=== sheet", "page 1", "=== sheet", "", "page 2", "=== sheet", "", "page 3"}));
}

// Selecting a printer type opens nothing, so there is no document to end and finishing must not
// begin one.
TEST(PrinterChannelTest, FinishWithoutPrintingTouchesNoDevice) {
  RecordingPrinterDevice device;
  PrinterChannel channel(device);
  channel.selectPrinterType("DC");
  channel.finishPrintJob();
  EXPECT_TRUE(device.operations().empty());
}

TEST(PrinterChannelTest, FailureWhilePrintingKeepsTheChannelOpen) {
  RecordingPrinterDevice device;
  // Text reaches the device one byte at a time, so the second text operation is the B of "AB".
  device.failOn("text", 2, error::deviceFault);
  PrinterChannel channel(device);
  channel.selectPrinterType("DC");
  EXPECT_EQ(errorNumberOf([&] {
              print(channel, {{std::string("AB")}, Separator::endLine});
            }),
            error::deviceFault);
  // C lands at 0, 0 of a new document: neither the column after A nor the sheet of the failed
  // statement carries over.
  print(channel, {{std::string("C")}, Separator::endLine});
  channel.finishPrintJob();
  EXPECT_EQ(device.operations(),
            (Operations{"document channels_tests", "sheet", textRecord(0, 0, "A"),
                        textRecord(144, 0, "B") + " failed", "end sheet", "end document",
                        "document channels_tests", "sheet", textRecord(0, 0, "C"), "end sheet",
                        "end document"}));
}

}  // namespace
}  // namespace pasken
