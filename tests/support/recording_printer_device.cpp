/*
 * Turns each printing operation into a line of text and checks the order of the calls with two
 * flags, for an open document and an open sheet. A call out of order adds a test failure but is
 * still carried out and recorded. All of them pass through record(), where the failures set by
 * failOn are counted down and raised. sheetsAsLines later turns such records back into a picture
 * of the sheets in characters.
 */
#include "tests/support/recording_printer_device.h"

#include <gtest/gtest.h>

#include "channels/errors/runtime_error.h"

namespace pasken::test {

// The strips are taken off here and added again by sheetWithPrintableArea: 11905 - 480 = 11425
// twips are printable, and the physical width is 11905 again.
SheetMetrics a4WithSixthInchStrips() {
  // 210 mm = 11905.5 twips and 297 mm = 16837.8 twips, truncated.
  return sheetWithPrintableArea(11905 - 2 * 240, 16837 - 2 * 240, 240, 210);
}

SheetMetrics sheetWithPrintableArea(int width, int height, int strip, int characterHeight) {
  SheetMetrics metrics;
  metrics.physicalWidth = width + 2 * strip;
  metrics.physicalHeight = height + 2 * strip;
  metrics.offsetX = strip;
  metrics.offsetY = strip;
  metrics.printableWidth = width;
  metrics.printableHeight = height;
  metrics.characterHeight = characterHeight;
  return metrics;
}

std::string textRecord(int x, int y, std::string_view bytes) {
  return "text " + std::to_string(x) + " " + std::to_string(y) + " " + std::string(bytes);
}

std::vector<std::string> sheetsAsLines(const std::vector<std::string>& operations) {
  std::vector<std::string> lines;
  std::size_t sheetStart = 0;
  for (const std::string& operation : operations) {
    if (operation == "sheet") {
      lines.push_back("=== sheet");
      // Rows count from the line under the heading, so y = 0 is the first line of its own sheet.
      sheetStart = lines.size();
      continue;
    }
    if (!operation.starts_with("text ")) continue;
    // Only the first two blanks after "text " separate fields, so the bytes may hold blanks
    // themselves. In "text 288 480 A" they are at 8 and 12, which puts A in column 2 of row 2.
    const std::size_t xEnd = operation.find(' ', 5);
    const std::size_t yEnd = operation.find(' ', xEnd + 1);
    const int x = std::stoi(operation.substr(5, xEnd - 5));
    const int y = std::stoi(operation.substr(xEnd + 1, yEnd - xEnd - 1));
    const std::string bytes = operation.substr(yEnd + 1);
    const std::size_t row = sheetStart + static_cast<std::size_t>(y / 240);
    const std::size_t column = static_cast<std::size_t>(x / 144);
    if (lines.size() <= row) lines.resize(row + 1);
    std::string& line = lines[row];
    // The line must reach the end of the text before replace, which would throw for a start beyond
    // it. Later text overwrites earlier text in the same columns.
    if (line.size() < column + bytes.size()) line.resize(column + bytes.size(), ' ');
    line.replace(column, bytes.size(), bytes);
  }
  return lines;
}

RecordingPrinterDevice::RecordingPrinterDevice(SheetMetrics metrics) : metrics_(metrics) {}

void RecordingPrinterDevice::failOn(std::string_view operation, int occurrence, int errorNumber) {
  failures_.push_back({std::string(operation), occurrence, errorNumber});
}

void RecordingPrinterDevice::record(std::string operation) {
  int errorNumber = 0;
  for (Failure& failure : failures_) {
    // Only matching operations count down: an occurrence of 3 reaches 0 at the third match and
    // then turns negative, so it fires once. "sheet" does not match "end sheet", since the record
    // must begin with it. If several are due together, the one set last gives the number.
    if (operation.starts_with(failure.operation) && --failure.occurrence == 0) {
      errorNumber = failure.errorNumber;
    }
  }
  if (errorNumber != 0) operation += " failed";
  // Recorded before the error is raised, so that the test finds the failed operation too.
  operations_.push_back(std::move(operation));
  if (errorNumber != 0) fail(errorNumber);
}

void RecordingPrinterDevice::beginDocument(const std::string& documentName) {
  if (documentOpen_) ADD_FAILURE() << "a document begun while one is open";
  record("document " + documentName);
  // Set only after record(), so a document whose beginning fails does not count as open;
  // beginSheet does the same.
  documentOpen_ = true;
}

SheetMetrics RecordingPrinterDevice::beginSheet() {
  if (!documentOpen_ || sheetOpen_) ADD_FAILURE() << "a sheet begun outside a document or sheet";
  record("sheet");
  sheetOpen_ = true;
  return metrics_;
}

void RecordingPrinterDevice::drawText(int x, int y, std::string_view bytes) {
  if (!sheetOpen_) ADD_FAILURE() << "text drawn outside a sheet";
  record(textRecord(x, y, bytes));
}

void RecordingPrinterDevice::endSheet() {
  if (!sheetOpen_) ADD_FAILURE() << "a sheet ended that is not open";
  // Cleared before record(), so a sheet whose end fails still counts as closed; endDocument does
  // the same.
  sheetOpen_ = false;
  record("end sheet");
}

void RecordingPrinterDevice::endDocument() {
  if (!documentOpen_) ADD_FAILURE() << "a document ended that is not open";
  if (sheetOpen_) ADD_FAILURE() << "a document ended while its sheet is open";
  documentOpen_ = false;
  record("end document");
}

}  // namespace pasken::test
