// The default printer through CUPS: every document is one job (cups_print_job.h), drawn with
// cairo as a PDF in memory (pdf_document.h) on the sheet size and margins of the
// destination's default media, and sent when the document ends. The print server is waited
// for a bounded time only, and the user can end the program while it waits: each operation
// that talks to the server is one wait (print_server_wait.h).
#include "channels/printer/posix/printer_device_cups.h"

#include <chrono>
#include <memory>
#include <string>
#include <type_traits>

#include "channels/errors/error_numbers.h"
#include "channels/errors/runtime_error.h"
#include "channels/printer/posix/cups_print_job.h"
#include "channels/printer/posix/pdf_document.h"
#include "channels/printer/posix/print_server_wait.h"
#include "channels/printer/printer_device.h"

namespace pasken {

namespace {

// How long the program waits for an answer of the print server before it gives up.
constexpr std::chrono::milliseconds serverAnswerWait{15000};

class CupsPrinterDevice final : public PrinterDevice {
 public:
  explicit CupsPrinterDevice(std::chrono::milliseconds answerWait) : answerWait_(answerWait) {}

  bool hasDefaultPrinter() override;
  void beginDocument(const std::string& documentName) override;
  SheetMetrics beginSheet() override;
  void drawText(int x, int y, std::string_view bytes) override;
  void endSheet() override;
  void endDocument() override;
  void watchForStop(UserStop* stop) override { stop_ = stop; }
  void showWaitsOn(WaitNotice* notice) override { notice_ = notice; }

 private:
  struct Document {
    std::unique_ptr<CupsPrintJob> job;
    std::unique_ptr<PdfDocument> pdf;
  };

  template <class Operation>
  auto waitingForServer(Operation operation);

  std::chrono::milliseconds answerWait_;
  UserStop* stop_ = nullptr;
  WaitNotice* notice_ = nullptr;
  std::unique_ptr<Document> document_;
  PrintingFace face_;
  QueueAttributes attributes_;
};

// Runs `operation`, which talks to the server, as one wait for it. However the operation ends,
// with its result or with its failure, the wait ends with it (the notice taken away first), and
// a stop that the user asked for meanwhile ends the program in its place, once the library's
// call has returned. A destructor could not raise that end in place of a failure under way:
// the wait's own destructor only takes the notice away, whatever else leaves the operation.
template <class Operation>
auto CupsPrinterDevice::waitingForServer(Operation operation) {
  PrintServerWait wait(answerWait_, stop_, notice_);
  try {
    if constexpr (std::is_void_v<decltype(operation(wait))>) {
      operation(wait);
      wait.end();
    } else {
      auto result = operation(wait);
      wait.end();
      return result;
    }
  } catch (const RuntimeError&) {
    wait.end();
    throw;
  }
}

// No server that answers has no default printer either.
bool CupsPrinterDevice::hasDefaultPrinter() {
  return waitingForServer([](PrintServerWait& wait) {
    const CupsConnection server = wait.connect();
    return server && defaultDestination(server.get()) != nullptr && !wait.cutShort();
  });
}

void CupsPrinterDevice::beginDocument(const std::string& documentName) {
  waitingForServer([&](PrintServerWait& wait) {
    const CupsConnection server = wait.connect();
    CupsDestination destination = server ? defaultDestination(server.get()) : nullptr;
    if (!destination) fail(error::systemFailure);
    std::shared_ptr<cups_dinfo_t> info = attributes_.of(server.get(), *destination);
    const cups_size_t media = defaultMedia(server.get(), *destination, *info);
    auto document = std::make_unique<Document>();
    document->pdf = std::make_unique<PdfDocument>(sheetOf(media), face_.face());
    document->job = std::make_unique<CupsPrintJob>(server.get(), wait, std::move(destination),
                                                   std::move(info), documentName, media.media);
    document_ = std::move(document);
  });
}

SheetMetrics CupsPrinterDevice::beginSheet() {
  if (!document_) fail(error::systemFailure);
  document_->pdf->beginSheet();
  return document_->pdf->sheet();
}

// The character is drawn with the rest of its sheet when the sheet ends.
void CupsPrinterDevice::drawText(int x, int y, std::string_view bytes) {
  if (!document_ || !document_->pdf->sheetOpen()) fail(error::systemFailure);
  document_->pdf->drawText(x, y, bytes);
}

void CupsPrinterDevice::endSheet() {
  if (!document_ || !document_->pdf->sheetOpen()) return;
  if (const int number = document_->pdf->endSheet()) fail(number);
}

// Whatever fails, the document is gone afterwards; the first failure is the one raised.
void CupsPrinterDevice::endDocument() {
  if (!document_) return;
  const std::unique_ptr<Document> document = std::move(document_);
  waitingForServer([&](PrintServerWait& wait) {
    int firstError = document->pdf->finish();
    const CupsConnection server = wait.connect();
    if (!server && !firstError) firstError = error::systemFailure;
    const bool sent = document->pdf->sheets() > 0;
    if (!firstError && sent)
      firstError = document->job->send(server.get(), wait, document->pdf->pdf());
    // A server that did not answer is not asked again.
    if ((firstError || !sent) && server && !wait.cutShort()) document->job->cancel(server.get());
    if (firstError) fail(firstError);
  });
}

}  // namespace

PrinterDevice& systemPrinter() {
  static CupsPrinterDevice printer(serverAnswerWait);
  return printer;
}

std::unique_ptr<PrinterDevice> cupsPrinter(std::chrono::milliseconds answerWait) {
  return std::make_unique<CupsPrinterDevice>(answerWait);
}

}  // namespace pasken
