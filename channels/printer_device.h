// The operations the page composer performs on a printer. The platform's device (CUPS with
// cairo on Linux, GDI on Windows) carries them out; a recording device stands in for tests.
#pragma once

#include <string>
#include <string_view>

namespace pasken {

// Measures of a sheet in twips (1/1440 inch), taken when the sheet begins.
struct SheetMetrics {
  int physicalWidth = 0;   // PW
  int physicalHeight = 0;  // PH
  int offsetX = 0;         // X0: unprintable strip at the left
  int offsetY = 0;         // Y0: unprintable strip at the top
  int right = 0;           // R: unprintable strip at the right
  int bottom = 0;          // B: unprintable strip at the bottom
};

class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;

  // Whether the system has a default printer (asked when the channel opens).
  virtual bool hasDefaultPrinter() = 0;
  // Starts a document (print job) named `documentName` on the default printer.
  virtual void beginDocument(const std::string& documentName) = 0;
  // Starts a sheet; returns its measures, and the height h of "." in the font.
  virtual SheetMetrics beginSheet(int& characterHeight) = 0;
  // Draws one character (one or two Shift_JIS bytes) with its cell's top-left corner at
  // (x, y) twips from the printable area's corner.
  virtual void drawText(int x, int y, std::string_view bytes) = 0;
  virtual void endSheet() = 0;
  // Ends the open sheet first if there is one; the job goes to the printer.
  virtual void endDocument() = 0;
};

// The platform's device for the system's default printer.
PrinterDevice& systemPrinter();

}  // namespace pasken
