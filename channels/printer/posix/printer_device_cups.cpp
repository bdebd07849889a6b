// The default printer through CUPS: every document is one job, drawn with cairo as a PDF in
// memory on the sheet size and margins of the destination's default media, and sent when the
// document ends. The print server is waited for a bounded time only, and the user can end the
// program while it waits: the device talks to the server on a connection of its own, whose
// waits ask the clock and the user (UserStop) every quarter of a second.
#include "channels/printer/posix/printer_device_cups.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <cups/cups.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "channels/errors/error_numbers.h"
#include "channels/errors/runtime_error.h"
#include "channels/printer/posix/cairo_failure.h"
#include "channels/printer/posix/mincho_font.h"
#include "channels/printer/posix/sheet_glyphs.h"
#include "channels/printer/printer_device.h"

namespace pasken {

namespace {

constexpr double characterCellHeight = 210;  // twips: 10.5 points
constexpr double pointsPerTwip = 1.0 / 20;
// How long the program waits for an answer of the print server before it gives up.
constexpr std::chrono::milliseconds serverAnswerWait{15000};
constexpr double secondsBetweenLooks = 0.25;

// CUPS measures media in hundredths of millimetres, rounded from the printer's own measures
// (whole points, for a PPD); a sheet's measures are the nearest whole twips, so that an A4
// sheet of 595 by 842 points comes out as exactly that.
int twipsOf(int hundredthsOfMillimetre) { return (hundredthsOfMillimetre * 72 + 63) / 127; }

using pasken::errorOf;  // of cairo's statuses, beside CUPS's below

int errorOf(ipp_status_t status) {
  switch (status) {
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
      return error::accessDenied;
    default:
      return error::systemFailure;
  }
}

[[noreturn]] void failWithCupsError() { fail(errorOf(cupsLastError())); }

struct ConnectionDeleter {
  void operator()(http_t* connection) const { httpClose(connection); }
};
using Connection = std::unique_ptr<http_t, ConnectionDeleter>;

struct DestinationDeleter {
  void operator()(cups_dest_t* destination) const { cupsFreeDests(1, destination); }
};
using Destination = std::unique_ptr<cups_dest_t, DestinationDeleter>;

struct DestinationInfoDeleter {
  void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};
struct FontFaceDeleter {
  void operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
};

// The default destination as lpoptions, LPDEST or PRINTER and the server name it, without a
// dialog; none when the system has no default printer.
Destination defaultDestination(http_t* server) {
  return Destination(cupsGetNamedDest(server, nullptr, nullptr));
}

cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// The media the destination prints on by default: the user's own choice (lpoptions) when
// there is one, else the queue's default.
std::string defaultMediaName(http_t* server, cups_dest_t& destination, cups_dinfo_t& info) {
  if (const char* chosen =
          cupsGetOption(CUPS_MEDIA, destination.num_options, destination.options)) {
    return chosen;
  }
  ipp_attribute_t* queueDefault = cupsFindDestDefault(server, &destination, &info, CUPS_MEDIA);
  const char* name = queueDefault ? ippGetString(queueDefault, 0, nullptr) : nullptr;
  return name ? name : "";
}

// The size and margins of the default media.
cups_size_t defaultMedia(http_t* server, cups_dest_t& destination, cups_dinfo_t& info) {
  const std::string name = defaultMediaName(server, destination, info);
  cups_size_t size{};
  if (name.empty() || !cupsGetDestMediaByName(server, &destination, &info, name.c_str(),
                                              CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
    fail(error::systemFailure);
  }
  return size;
}

SheetMetrics sheetOf(const cups_size_t& size) {
  SheetMetrics metrics;
  metrics.physicalWidth = twipsOf(size.width);
  metrics.physicalHeight = twipsOf(size.length);
  metrics.offsetX = twipsOf(size.left);
  metrics.offsetY = twipsOf(size.top);
  metrics.printableWidth = metrics.physicalWidth - metrics.offsetX - twipsOf(size.right);
  metrics.printableHeight = metrics.physicalHeight - metrics.offsetY - twipsOf(size.bottom);
  return metrics;
}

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

 private:
  Connection connectToServer();
  void startWaiting();
  static int keepWaiting(http_t* connection, void* device);
  void afterWaiting();

  struct Document {
    Destination destination;
    std::shared_ptr<cups_dinfo_t> info;
    std::string name;
    std::string media;
    int jobId = 0;
    SheetMetrics sheet;
    std::string pdf;
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface;
    std::unique_ptr<cairo_t, ContextDeleter> context;
    double ascent = 0;
    std::unique_ptr<SheetGlyphs> glyphs;
    bool sheetOpen = false;
    int sheets = 0;
  };

  std::shared_ptr<cups_dinfo_t> queueAttributes(http_t* connection, cups_dest_t& destination);
  void prepareDrawing(Document& document);
  cairo_font_face_t* printingFont();
  static cairo_status_t showSheet(Document& document);
  int sendJob(http_t* connection, Document& document);

  std::chrono::milliseconds answerWait_;
  std::chrono::steady_clock::time_point giveUpAt_;
  UserStop* stop_ = nullptr;
  bool waitCutShort_ = false;
  bool stopAsked_ = false;
  std::unique_ptr<Document> document_;
  std::unique_ptr<cairo_font_face_t, FontFaceDeleter> font_;
  std::string attributesQueue_;
  std::shared_ptr<cups_dinfo_t> attributes_;
};

// Every operation that talks to the server may wait for it until answerWait_ from its start.
void CupsPrinterDevice::startWaiting() {
  giveUpAt_ = std::chrono::steady_clock::now() + answerWait_;
  waitCutShort_ = false;
  stopAsked_ = false;
}

// Called while a request waits for the server: 1 to wait on, 0 to give up.
int CupsPrinterDevice::keepWaiting(http_t*, void* device) {
  auto& self = *static_cast<CupsPrinterDevice*>(device);
  self.stopAsked_ = self.stop_ && self.stop_->requested();
  if (!self.stopAsked_ && std::chrono::steady_clock::now() < self.giveUpAt_) return 1;
  self.waitCutShort_ = true;
  return 0;
}

// When the user asked the program to end while it waited, it ends here, once the library's
// call has returned.
void CupsPrinterDevice::afterWaiting() {
  if (waitCutShort_ && stopAsked_ && stop_) stop_->endIfRequested();
}

// A connection to the server of its own for each operation, since the server named may change
// between them; none when nothing answers in time.
Connection CupsPrinterDevice::connectToServer() {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      giveUpAt_ - std::chrono::steady_clock::now());
  Connection connection(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(),
                                     1, std::max<int>(1, static_cast<int>(left.count())), nullptr));
  if (connection) httpSetTimeout(connection.get(), secondsBetweenLooks, keepWaiting, this);
  return connection;
}

// No server that answers has no default printer either.
bool CupsPrinterDevice::hasDefaultPrinter() {
  startWaiting();
  const Connection connection = connectToServer();
  const bool found =
      connection && defaultDestination(connection.get()) != nullptr && !waitCutShort_;
  afterWaiting();
  return found;
}

// The default destination is looked up anew for every document, since the user may choose
// another meanwhile; the queue's attributes (its media and their margins, a large answer) are
// asked for again only when it names another queue.
std::shared_ptr<cups_dinfo_t> CupsPrinterDevice::queueAttributes(http_t* connection,
                                                                 cups_dest_t& destination) {
  std::string queue = destination.name;
  queue += '/';
  if (destination.instance) queue += destination.instance;
  if (!attributes_ || queue != attributesQueue_) {
    attributes_.reset();
    std::shared_ptr<cups_dinfo_t> info(cupsCopyDestInfo(connection, &destination),
                                       DestinationInfoDeleter());
    if (!info) {
      afterWaiting();
      failWithCupsError();
    }
    attributes_ = std::move(info);
    attributesQueue_ = std::move(queue);
  }
  return attributes_;
}

void CupsPrinterDevice::beginDocument(const std::string& documentName) {
  startWaiting();
  auto document = std::make_unique<Document>();
  document->name = documentName;
  const Connection server = connectToServer();
  http_t* connection = server.get();
  if (connection) document->destination = defaultDestination(connection);
  if (!document->destination) {
    afterWaiting();
    fail(error::systemFailure);
  }
  document->info = queueAttributes(connection, *document->destination);
  const cups_size_t media = defaultMedia(connection, *document->destination, *document->info);
  document->media = media.media;
  document->sheet = sheetOf(media);
  prepareDrawing(*document);
  cups_option_t* options = nullptr;
  const int optionCount = cupsAddOption(CUPS_MEDIA, document->media.c_str(), 0, &options);
  const ipp_status_t created =
      cupsCreateDestJob(connection, document->destination.get(), document->info.get(),
                        &document->jobId, documentName.c_str(), optionCount, options);
  cupsFreeOptions(optionCount, options);
  if (created > IPP_STATUS_OK_EVENTS_COMPLETE || waitCutShort_) {
    afterWaiting();
    fail(waitCutShort_ ? error::systemFailure : errorOf(created));
  }
  document_ = std::move(document);
}

// A PDF of the sheet's size, in twips from the printable area's corner, with the font at its
// cell height.
void CupsPrinterDevice::prepareDrawing(Document& document) {
  const SheetMetrics& sheet = document.sheet;
  document.surface.reset(cairo_pdf_surface_create_for_stream(appendToString, &document.pdf,
                                                             sheet.physicalWidth * pointsPerTwip,
                                                             sheet.physicalHeight * pointsPerTwip));
  failOnCairoError(cairo_surface_status(document.surface.get()));
  document.context.reset(cairo_create(document.surface.get()));
  cairo_t* context = document.context.get();
  failOnCairoError(cairo_status(context));
  cairo_scale(context, pointsPerTwip, pointsPerTwip);
  cairo_translate(context, sheet.offsetX, sheet.offsetY);

  cairo_set_font_face(context, printingFont());
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(context, options);
  cairo_font_options_destroy(options);

  // The size whose cell (ascent and descent) is the character cell height.
  cairo_set_font_size(context, characterCellHeight);
  cairo_font_extents_t extents;
  cairo_font_extents(context, &extents);
  failOnCairoError(cairo_status(context));
  const double cell = extents.ascent + extents.descent;
  if (cell <= 0) fail(error::systemFailure);
  cairo_set_font_size(context, characterCellHeight * characterCellHeight / cell);
  cairo_font_extents(context, &extents);
  document.ascent = extents.ascent;
  // h: the height of "." is the font's cell.
  document.sheet.characterHeight = static_cast<int>(std::lround(extents.ascent + extents.descent));
  cairo_set_source_rgb(context, 0, 0, 0);
  document.glyphs = std::make_unique<SheetGlyphs>(cairo_get_scaled_font(context));
}

// Found on the first document and kept: fontconfig's sort of every installed face is not
// worth repeating for each page's job.
cairo_font_face_t* CupsPrinterDevice::printingFont() {
  if (!font_) {
    const FontPattern pattern = findMinchoFont();
    std::unique_ptr<cairo_font_face_t, FontFaceDeleter> face(
        cairo_ft_font_face_create_for_pattern(pattern.get()));
    failOnCairoError(cairo_font_face_status(face.get()));
    font_ = std::move(face);
  }
  return font_.get();
}

SheetMetrics CupsPrinterDevice::beginSheet() {
  if (!document_) fail(error::systemFailure);
  document_->sheetOpen = true;
  ++document_->sheets;
  return document_->sheet;
}

// cairo draws at the baseline; the cell's top is one ascent above it. The character is
// drawn with the rest of its sheet when the sheet ends.
void CupsPrinterDevice::drawText(int x, int y, std::string_view bytes) {
  if (!document_ || !document_->sheetOpen) fail(error::systemFailure);
  document_->glyphs->add(x, y + document_->ascent, bytes);
}

void CupsPrinterDevice::endSheet() {
  if (!document_ || !document_->sheetOpen) return;
  failOnCairoError(showSheet(*document_));
}

// Draws the sheet's characters and ends its page; the cairo status afterwards.
cairo_status_t CupsPrinterDevice::showSheet(Document& document) {
  document.sheetOpen = false;
  cairo_t* context = document.context.get();
  document.glyphs->showOn(context);
  cairo_show_page(context);
  return cairo_status(context);
}

// Whatever fails, the document is gone afterwards; the first failure is the one raised.
void CupsPrinterDevice::endDocument() {
  if (!document_) return;
  const std::unique_ptr<Document> document = std::move(document_);
  startWaiting();
  int firstError = 0;
  if (document->sheetOpen) firstError = errorOf(showSheet(*document));
  document->context.reset();
  cairo_surface_finish(document->surface.get());
  if (!firstError) firstError = errorOf(cairo_surface_status(document->surface.get()));
  const Connection server = connectToServer();
  http_t* connection = server.get();
  if (!connection && !firstError) firstError = error::systemFailure;
  if (!firstError && document->sheets > 0) firstError = sendJob(connection, *document);
  // A job that never got its document would wait on the server for good; a server that did not
  // answer is not asked again.
  if ((firstError || document->sheets == 0) && connection && !waitCutShort_) {
    cupsCancelDestJob(connection, document->destination.get(), document->jobId);
  }
  afterWaiting();
  if (firstError) fail(firstError);
}

// Sends the PDF as the job's only document; the error number when that fails, else 0.
int CupsPrinterDevice::sendJob(http_t* connection, Document& document) {
  cups_dest_t* destination = document.destination.get();
  cups_dinfo_t* info = document.info.get();
  if (cupsStartDestDocument(connection, destination, info, document.jobId, document.name.c_str(),
                            CUPS_FORMAT_PDF, 0, nullptr, 1) != HTTP_STATUS_CONTINUE) {
    return errorOf(cupsLastError());
  }
  const http_status_t written =
      cupsWriteRequestData(connection, document.pdf.data(), document.pdf.size());
  const ipp_status_t finished = cupsFinishDestDocument(connection, destination, info);
  // A server that gave no answer in time has not taken the job, whatever CUPS reports.
  if (written != HTTP_STATUS_CONTINUE || waitCutShort_) return error::systemFailure;
  if (finished > IPP_STATUS_OK_EVENTS_COMPLETE) return errorOf(finished);
  return 0;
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
