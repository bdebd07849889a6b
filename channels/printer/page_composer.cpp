#include "channels/printer/page_composer.h"

#include <algorithm>
#include <utility>

#include "channels/errors/runtime_error.h"
#include "channels/text/shift_jis.h"

namespace pasken {

namespace {
constexpr int tabPitch = tabBytes * characterPitch;
constexpr int lastTabStop = 256;
}  // namespace

PageComposer::PageComposer(PrinterDevice& device, std::string documentName)
    : device_(device), documentName_(std::move(documentName)) {}

void PageComposer::beginDocument() {
  device_.beginDocument(documentName_);
  documentOpen_ = true;
  resetPosition();
}

void PageComposer::putByte(unsigned char byte) {
  try {
    if (!documentOpen_) beginDocument();
    if (!sheetOpen_) beginSheet();
    if (pendingLead_) {
      const std::string character{static_cast<char>(*pendingLead_), static_cast<char>(byte)};
      pendingLead_.reset();
      place(character);
      return;
    }
    switch (byte) {
      case '\r':
        carriageReturn();
        break;
      case '\n':
      case '\v':
        lineFeed();
        break;
      case '\f':
        endDocument();
        break;
      case '\t':
        tab();
        break;
      case '\b':
        backspace();
        break;
      default:
        if (isShiftJisLeadByte(byte)) {
          pendingLead_ = byte;
        } else {
          place(std::string(1, static_cast<char>(byte)));
        }
    }
  } catch (...) {
    abandonDocument();
    throw;
  }
}

void PageComposer::endDocument() {
  if (!documentOpen_) return;
  try {
    endSheet();
  } catch (...) {
    abandonDocument();
    throw;
  }
  documentOpen_ = false;
  pendingLead_.reset();
  device_.endDocument();
}

void PageComposer::beginSheet() {
  sheet_ = device_.beginSheet();
  sheetOpen_ = true;
  resetPosition();
}

void PageComposer::endSheet() {
  if (!sheetOpen_) return;
  sheetOpen_ = false;
  resetPosition();
  device_.endSheet();
}

void PageComposer::lineFeed() {
  y_ += linePitch;
  // Full when a character's cell on the new line would reach past the printable area.
  if (sheet_.offsetY + sheet_.bottomStrip() + y_ + sheet_.characterHeight >=
      sheet_.physicalHeight) {
    endSheet();
  }
}

void PageComposer::carriageReturn() {
  x_ = 0;
  columns_ = 0;
}

void PageComposer::tab() {
  const int stop = std::min(x_ / tabPitch + 1, lastTabStop);
  const int stopX = stop * tabPitch;
  if (!fits(stopX)) {
    lineFeed();
    carriageReturn();
    return;
  }
  x_ = stopX;
  columns_ = tabBytes * stop;
}

void PageComposer::backspace() {
  if (columns_ == 0) return;
  --columns_;
  x_ = std::max(0, x_ - characterPitch);
}

void PageComposer::place(const std::string& bytes) {
  const int width = characterPitch * static_cast<int>(bytes.size());
  if (!fits(x_ + width)) {
    lineFeed();
    carriageReturn();
    if (!sheetOpen_) beginSheet();
  }
  device_.drawText(x_, y_, bytes);
  x_ += width;
  columns_ += static_cast<int>(bytes.size());
}

// Whatever is placed at the start of a line fits; anything else must keep its right edge
// inside the printable width.
bool PageComposer::fits(int rightEdge) const {
  return x_ == 0 || sheet_.offsetX + sheet_.rightStrip() + rightEdge < sheet_.physicalWidth;
}

// After a failure: whatever was drawn still goes to the printer. A second failure on the way
// is dropped, so that the first one is the error raised.
void PageComposer::abandonDocument() {
  if (!documentOpen_) return;
  documentOpen_ = false;
  pendingLead_.reset();
  if (sheetOpen_) {
    sheetOpen_ = false;
    try {
      device_.endSheet();
    } catch (const RuntimeError&) {
    }
  }
  resetPosition();
  try {
    device_.endDocument();
  } catch (const RuntimeError&) {
  }
}

void PageComposer::resetPosition() {
  x_ = 0;
  y_ = 0;
  columns_ = 0;
}

}  // namespace pasken
