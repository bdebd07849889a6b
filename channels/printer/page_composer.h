// Turns the printer channel's bytes into documents, sheets and characters on a fixed grid of
// 144 twips a byte and 240 twips a line, from the printable area's top-left corner. It decides
// every position and break; the device only carries them out.
#pragma once

#include <optional>
#include <string>

#include "channels/printer/printer_device.h"

namespace pasken {

inline constexpr int characterPitch = 144;  // twips a byte: ten bytes an inch
inline constexpr int linePitch = 240;       // twips a line: six lines an inch
inline constexpr int tabBytes = 8;

class PageComposer {
 public:
  PageComposer(PrinterDevice& device, std::string documentName);

  // Begins a document on the device (the channel does this when it opens).
  void beginDocument();
  // Puts one byte: begins what it needs, then places, moves or breaks. A failure ends the open
  // document (what was drawn is printed) before its error goes on.
  void putByte(unsigned char byte);
  // Ends the open document, if any, with its open sheet.
  void endDocument();

  bool documentOpen() const { return documentOpen_; }

 private:
  void beginSheet();
  void endSheet();
  void lineFeed();
  void carriageReturn();
  void tab();
  void backspace();
  void place(const std::string& bytes);
  bool fits(int rightEdge) const;
  void abandonDocument();
  void resetPosition();

  PrinterDevice& device_;
  std::string documentName_;
  bool documentOpen_ = false;
  bool sheetOpen_ = false;
  SheetMetrics sheet_;
  int x_ = 0;
  int y_ = 0;
  int columns_ = 0;
  std::optional<unsigned char> pendingLead_;
};

}  // namespace pasken
