// The default printer through GDI, as wine carries it out: its PostScript goes to the tests'
// own print server, whose PDF printer stores every job as a file (scripts/test-windows starts
// it and names its folder in PASKEN_PRINT_JOBS).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "channels/printer/printer_device.h"
#include "tests/support/win32/pasken_window.h"
#include "tests/win32/print_jobs.h"

namespace pasken {
namespace {

using namespace test;

// A job name of this test's own, so that its jobs are told apart from those of others.
std::string jobName(const char* what) {
  return std::string("Pasken ") + what + " " + std::to_string(GetCurrentProcessId());
}

// Wine numbers the spool files of print jobs per process, so two processes printing at the
// same time in one wine prefix collide on the same file: the tests take turns.
class GdiPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(printJobsFolder().empty()) << "no print server: run scripts/test-windows";
    ASSERT_TRUE(printer.hasDefaultPrinter());
  }

  Turn printing{"Pasken.PrintingTests"};
  PrinterDevice& printer = systemPrinter();
};

// The server's printer is A4 (595 by 842 points) with margins of 12 points left and right,
// 18 at the top and 24 at the bottom; in twips, up to the rounding to the device's dots.
TEST_F(GdiPrinterTest, MeasuresTheSheetOfTheDefaultPrinterInTwips) {
  printer.beginDocument(jobName("measures"));
  SheetMetrics sheet = printer.beginSheet();
  printer.endDocument();
  constexpr int oneDot = 1440 / 300 + 1;
  EXPECT_NEAR(sheet.physicalWidth, 595 * 20, oneDot);
  EXPECT_NEAR(sheet.physicalHeight, 842 * 20, oneDot);
  EXPECT_NEAR(sheet.offsetX, 12 * 20, oneDot);
  EXPECT_NEAR(sheet.offsetY, 18 * 20, oneDot);
  EXPECT_NEAR(sheet.printableWidth, (595 - 24) * 20, oneDot);
  EXPECT_NEAR(sheet.printableHeight, (842 - 18 - 24) * 20, oneDot);
  EXPECT_NEAR(sheet.characterHeight, 210, oneDot) << "the cell height of the printing font";
}

TEST_F(GdiPrinterTest, EachDocumentIsAJobDrawnInTheMinchoTypeface) {
  const std::string names[] = {jobName("first"), jobName("second")};
  for (const std::string& name : names) {
    printer.beginDocument(name);
    printer.beginSheet();
    printer.drawText(0, 0, "P");
    printer.drawText(144, 0, "\x93\xfa");  // 日
    printer.drawText(0, 240, "\x96\x7b");  // 本
    printer.endSheet();
    printer.endDocument();
  }
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    std::string pdf = jobTitled(name);
    ASSERT_FALSE(pdf.empty()) << "no job";
    EXPECT_TRUE(embedsIpaMincho(pdf));
  }
}

TEST_F(GdiPrinterTest, ASheetWithNothingDrawnIsStillAPage) {
  const std::string name = jobName("empty sheets");
  printer.beginDocument(name);
  for (int sheet = 0; sheet < 2; ++sheet) {
    printer.beginSheet();
    printer.endSheet();
  }
  printer.endDocument();
  std::string pdf = jobTitled(name);
  ASSERT_FALSE(pdf.empty()) << "no job";
  EXPECT_EQ(pageCount(pdf), 2);
}

}  // namespace
}  // namespace pasken
