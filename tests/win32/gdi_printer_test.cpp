// The default printer through GDI, as wine carries it out: its PostScript goes to the tests'
// own print server, whose PDF printer stores every job as a file (scripts/test-windows starts
// it and names its folder in PASKEN_PRINT_JOBS).
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>

#include "channels/printer_device.h"
#include "support/temporary_folder.h"

namespace pasken {
namespace {

using testing::fileBytes;

std::filesystem::path printJobsFolder() {
  const char* folder = std::getenv("PASKEN_PRINT_JOBS");
  if (!folder) return {};
  return std::filesystem::path(std::string("Z:") + folder);
}

// The PDF of the job titled `title`, once the print server has stored it. The server
// converts and stores jobs at its own pace; a minute is far more than it needs.
std::string jobTitled(const std::string& title) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  do {
    for (const auto& entry : std::filesystem::directory_iterator(printJobsFolder())) {
      if (entry.path().extension() != ".title" || fileBytes(entry.path().string()) != title)
        continue;
      std::filesystem::path pdf = entry.path();
      pdf.replace_extension(".pdf");
      if (std::filesystem::exists(pdf)) return fileBytes(pdf.string());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } while (std::chrono::steady_clock::now() < deadline);
  return {};
}

// A job name of this test's own, so that jobs of tests running at the same time are told
// apart.
std::string jobName(const char* what) {
  return std::string("Pasken ") + what + " " + std::to_string(GetCurrentProcessId());
}

// Wine numbers the spool files of print jobs per process, so two processes printing at the
// same time in one wine prefix collide on the same file. The tests, which run in parallel,
// take turns through a mutex of the whole system.
class GdiPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(printJobsFolder().empty()) << "no print server: run scripts/test-windows";
    ASSERT_NE(turn_, nullptr);
    ASSERT_NE(WaitForSingleObject(turn_, INFINITE), WAIT_FAILED);
    ASSERT_TRUE(printer.hasDefaultPrinter());
  }
  void TearDown() override {
    if (turn_) ReleaseMutex(turn_);
  }
  ~GdiPrinterTest() override {
    if (turn_) CloseHandle(turn_);
  }

  PrinterDevice& printer = systemPrinter();

 private:
  HANDLE turn_ = CreateMutexA(nullptr, FALSE, "Pasken.PrintingTests");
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
    EXPECT_TRUE(std::regex_search(pdf, std::regex("/FontName */[A-Z]{6}\\+IPAMincho")))
        << "IPAMincho, a subset embedded";
    EXPECT_NE(pdf.find("/FontFile2"), std::string::npos) << "the TrueType font embedded";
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
  EXPECT_TRUE(std::regex_search(pdf, std::regex("/Type */Pages[^>]*/Count 2")));
}

}  // namespace
}  // namespace pasken
