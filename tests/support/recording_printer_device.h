// A printer that records what the page composer asks of it, measures every sheet with the
// metrics it is given, and fails on demand. It also reports operations out of order (a sheet
// outside a document, text outside a sheet) as test failures.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "channels/printer/printer_device.h"

namespace pasken::test {

// An A4 sheet (210 x 297 mm) with unprintable strips of 1/6 inch (240 twips) on every side.
SheetMetrics a4WithSixthInchStrips();
// The metrics of a sheet whose printable area is `width` x `height` twips, with strips of
// `strip` twips on every side.
SheetMetrics sheetWithPrintableArea(int width, int height, int strip, int characterHeight);

class RecordingPrinterDevice : public PrinterDevice {
 public:
  explicit RecordingPrinterDevice(SheetMetrics metrics = a4WithSixthInchStrips());

  // Operations as recorded: "document NAME", "sheet", "text X Y BYTES", "end sheet",
  // "end document". A failing operation is recorded with " failed" behind it.
  const std::vector<std::string>& operations() const { return operations_; }
  void clear() { operations_.clear(); }

  void setHasDefaultPrinter(bool has) { hasDefaultPrinter_ = has; }
  // The `occurrence`-th operation (from 1) whose record begins with `operation` raises
  // `errorNumber`. Several failures may be set.
  void failOn(std::string_view operation, int occurrence, int errorNumber);

  bool hasDefaultPrinter() override { return hasDefaultPrinter_; }
  void beginDocument(const std::string& documentName) override;
  SheetMetrics beginSheet() override;
  void drawText(int x, int y, std::string_view bytes) override;
  void endSheet() override;
  void endDocument() override;

 private:
  void record(std::string operation);

  SheetMetrics metrics_;
  bool hasDefaultPrinter_ = true;
  bool documentOpen_ = false;
  bool sheetOpen_ = false;
  std::vector<std::string> operations_;
  struct Failure {
    std::string operation;
    int occurrence;
    int errorNumber;
  };
  std::vector<Failure> failures_;
};

// The record of one drawn character: "text X Y BYTES".
std::string textRecord(int x, int y, std::string_view bytes);

// The recorded texts as the lines of each sheet, a character in column x / 144 of line
// y / 240 (blanks where nothing was drawn); every sheet begins with the line "=== sheet".
std::vector<std::string> sheetsAsLines(const std::vector<std::string>& operations);

}  // namespace pasken::test
