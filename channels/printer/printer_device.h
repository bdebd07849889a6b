// The operations the page composer performs on a printer. The platform's device (CUPS with
// cairo on Linux, GDI on Windows) carries them out; a recording device stands in for tests.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "channels/console/user_stop.h"
#include "channels/console/wait_notice.h"

namespace pasken {

// Measures of a sheet in twips (1/1440 inch), taken when the sheet begins, with the height of
// "." in the printing font.
struct SheetMetrics {
  int physicalWidth = 0;    // PW
  int physicalHeight = 0;   // PH
  int offsetX = 0;          // X0: unprintable strip at the left
  int offsetY = 0;          // Y0: unprintable strip at the top
  int printableWidth = 0;   // as the device reports it
  int printableHeight = 0;  // as the device reports it
  int characterHeight = 0;  // h

  // R and B: the unprintable strips at the right and at the bottom. A device that reports a
  // printable area reaching past the sheet has none.
  int rightStrip() const { return std::max(0, physicalWidth - offsetX - printableWidth); }
  int bottomStrip() const { return std::max(0, physicalHeight - offsetY - printableHeight); }
};

// Every operation raises the runtime error of its failure. After a failing endSheet or
// endDocument the sheet or document is no longer open on the device.
class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;

  // Whether the system has a default printer (asked when the channel opens).
  virtual bool hasDefaultPrinter() = 0;
  // Starts a document (print job) named `documentName` on the default printer; 27 when there
  // is none. A failure leaves no document open.
  virtual void beginDocument(const std::string& documentName) = 0;
  // Starts a sheet and measures it.
  virtual SheetMetrics beginSheet() = 0;
  // Draws one character (one or two Shift_JIS bytes) with its cell's top-left corner at
  // (x, y) twips from the printable area's corner.
  virtual void drawText(int x, int y, std::string_view bytes) = 0;
  virtual void endSheet() = 0;
  // Ends the open sheet first if there is one; the job goes to the printer.
  virtual void endDocument() = 0;
  // A device that may keep the program waiting for the printer (a print server that does not
  // answer) ends the wait when `stop` says the user asked the program to end, and then lets it
  // end the program; nullptr: nobody to ask any more.
  virtual void watchForStop(UserStop* /*stop*/) {}
  // Such a device shows on `notice` that it waits, while the printer does not answer;
  // nullptr: nowhere to show it any more.
  virtual void showWaitsOn(WaitNotice* /*notice*/) {}
};

// The platform's device for the system's default printer.
PrinterDevice& systemPrinter();

}  // namespace pasken
