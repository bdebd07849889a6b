// The CUPS printer device with a wait of its own for the print server, for tests that must not
// wait as long as the program does (systemPrinter()).
#pragma once

#include <chrono>
#include <memory>

#include "channels/printer/printer_device.h"

namespace pasken {

// A device for the default printer that gives up on the print server when an answer has not
// come within `answerWait`.
std::unique_ptr<PrinterDevice> cupsPrinter(std::chrono::milliseconds answerWait);

}  // namespace pasken
