// The printer as a text channel: items are broken at a line width of 80 bytes and handed,
// byte by byte, to the page composer, which draws them on the default printer.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "channels/text/print_item.h"

namespace pasken {

class PrinterDevice;
class PageComposer;

class PrinterChannel {
 public:
  static constexpr int lineWidth = 80;

  // The channel prints on `device` (the platform's default printer, or a test's); its print
  // jobs are named after the program (program_name.h).
  explicit PrinterChannel(PrinterDevice& device);
  ~PrinterChannel();

  // Chooses the output type by name; only "DC" (any case) is known. 5 for any other name.
  void selectPrinterType(const std::string& name);
  // Called at the start of every print statement aimed at the printer; the first call opens
  // the channel (53 when there is no default printer).
  void beginPrinterOutput();
  void printItem(const Item& item, Separator separator);
  // Ends the open print job, if any; called once when the program ends.
  void finishPrintJob();

 private:
  PrinterDevice& device_;
  std::unique_ptr<PageComposer> composer_;
  bool open_ = false;
  int column_ = 0;
};

}  // namespace pasken
