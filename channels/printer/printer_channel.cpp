/*
 * Turns printed items into a byte stream for the page composer, inserting line breaks where an
 * item would pass the line width. The column is carried from item to item, so the place of a break
 * depends on everything printed on the line before. Output has to be begun first, which checks for
 * a default printer and opens the document.
 */
#include "channels/printer/printer_channel.h"

#include <cctype>

#include "channels/errors/error_numbers.h"
#include "channels/errors/runtime_error.h"
#include "channels/printer/page_composer.h"
#include "channels/printer/printer_device.h"
#include "channels/process/program_name.h"
#include "channels/text/shift_jis.h"

namespace pasken {

namespace {

constexpr std::size_t significantTypeNameBytes = 19;

// Case does not matter, but the length does: "dc" passes, "DC1" does not.
bool namesDcType(const std::string& name) {
  const std::string significant = name.substr(0, significantTypeNameBytes);
  return significant.size() == 2 &&
         std::toupper(static_cast<unsigned char>(significant[0])) == 'D' &&
         std::toupper(static_cast<unsigned char>(significant[1])) == 'C';
}

// The item's bytes with the line breaks that keep every byte below column `width`; `column`
// is the column of the line the item starts on, and becomes that of the line it ends on.
std::string breakAtLineWidth(const std::string& bytes, int& column, int width) {
  if (bytes == "\f") {
    column = 0;
    return bytes;
  }
  std::string out;
  int col = column;
  bool mayMoveWholeItem = col != 0;  // until the item breaks a line itself
  bool trailByteNext = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    const bool isTrailByte = trailByteNext;
    trailByteNext = !isTrailByte && isShiftJisLeadByte(byte);
    if (!isTrailByte && (byte == '\r' || byte == '\n')) {
      // Only a carriage return goes back to column 0; a line feed alone keeps the column.
      if (byte == '\r') col = 0;
      mayMoveWholeItem = false;
      out += static_cast<char>(byte);
      continue;
    }
    // The break is made only when another byte needs room, so an item that exactly fills the line
    // adds no empty one.
    if (col >= width) {
      if (mayMoveWholeItem) {
        // Starts the item over on a new line, dropping what was collected. With width 80 and
        // column 78, "ABCD" fails at "C" and comes out as a line break and "ABCD", ending in
        // column 4.
        out = "\r\n";
        col = 0;
        mayMoveWholeItem = false;
        trailByteNext = false;
        // The loop's ++i wraps this to 0, the item's first byte.
        i = static_cast<std::size_t>(-1);
        continue;
      }
      // A double-byte character moves to the new line whole.
      out.insert(isTrailByte ? out.size() - 1 : out.size(), "\r\n");
      // When a trail byte overflows, its lead byte already stands in column 0 of the new line.
      col = isTrailByte ? 1 : 0;
    }
    col = byte == '\t' ? (col / tabBytes + 1) * tabBytes : col + 1;
    out += static_cast<char>(byte);
  }
  column = col;
  return out;
}

}  // namespace

PrinterChannel::PrinterChannel(PrinterDevice& device)
    : device_(device), composer_(std::make_unique<PageComposer>(device, programName())) {}

PrinterChannel::~PrinterChannel() = default;

void PrinterChannel::selectPrinterType(const std::string& name) {
  if (!namesDcType(name)) fail(error::illegalFunctionCall);
}

void PrinterChannel::beginPrinterOutput() {
  if (open_) return;
  if (!device_.hasDefaultPrinter()) fail(error::noDefaultPrinter);
  composer_->beginDocument();
  // Set last, so a failure above leaves the channel closed and the next call tries again.
  open_ = true;
}

void PrinterChannel::printItem(const Item& item, Separator separator) {
  std::string bytes = breakAtLineWidth(itemBytes(item), column_, lineWidth);
  if (separator == Separator::endLine) {
    bytes += "\r\n";
    // The line break was added after the column was computed, so the column is reset by hand.
    column_ = 0;
  }
  for (const char byte : bytes) composer_->putByte(static_cast<unsigned char>(byte));
}

void PrinterChannel::finishPrintJob() { composer_->endDocument(); }

}  // namespace pasken
