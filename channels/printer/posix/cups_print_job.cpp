/*
 * Sends a finished PDF to a CUPS queue as one print job and supplies the sheet measures to lay it
 * out with. The data runs from defaultDestination through QueueAttributes::of to defaultMedia,
 * whose size sheetOf converts to twips. A CupsPrintJob is then created on the server by its
 * constructor, filled by send and withdrawn by cancel. Setup failures are raised as errors,
 * whereas send returns an error number.
 */
#include "channels/printer/posix/cups_print_job.h"

#include "channels/errors/error_numbers.h"
#include "channels/errors/runtime_error.h"

namespace pasken {

namespace {

// CUPS measures media in hundredths of millimetres, rounded from the printer's own measures
// (whole points, for a PPD); a sheet's measures are the nearest whole twips, so that an A4
// sheet of 595 by 842 points comes out as exactly that.
int twipsOf(int hundredthsOfMillimetre) { return (hundredthsOfMillimetre * 72 + 63) / 127; }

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

struct DestinationInfoDeleter {
  void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

// The media option set on the destination wins over the queue's own default. An empty name means
// neither exists, which defaultMedia turns into a failure.
std::string defaultMediaName(http_t* server, cups_dest_t& destination, cups_dinfo_t& info) {
  if (const char* chosen =
          cupsGetOption(CUPS_MEDIA, destination.num_options, destination.options)) {
    return chosen;
  }
  ipp_attribute_t* queueDefault = cupsFindDestDefault(server, &destination, &info, CUPS_MEDIA);
  const char* name = queueDefault ? ippGetString(queueDefault, 0, nullptr) : nullptr;
  return name ? name : "";
}

}  // namespace

CupsDestination defaultDestination(http_t* server) {
  // A null name asks CUPS for the default destination; the holder is empty when there is none.
  return CupsDestination(cupsGetNamedDest(server, nullptr, nullptr));
}

// Keeps the attributes of the last queue asked for, keyed by name and instance, and queries the
// server only when that key changes. The shared pointer lets a job go on using its attributes
// after the cache has moved to another queue.
std::shared_ptr<cups_dinfo_t> QueueAttributes::of(http_t* server, cups_dest_t& destination) {
  std::string queue = destination.name;
  queue += '/';
  if (destination.instance) queue += destination.instance;
  if (!attributes_ || queue != queue_) {
    // Dropped before the query, so a failure leaves the cache empty and the next call asks again.
    attributes_.reset();
    std::shared_ptr<cups_dinfo_t> info(cupsCopyDestInfo(server, &destination),
                                       DestinationInfoDeleter());
    if (!info) fail(errorOf(cupsLastError()));
    attributes_ = std::move(info);
    queue_ = std::move(queue);
  }
  return attributes_;
}

cups_size_t defaultMedia(http_t* server, cups_dest_t& destination, cups_dinfo_t& info) {
  const std::string name = defaultMediaName(server, destination, info);
  cups_size_t size{};
  if (name.empty() || !cupsGetDestMediaByName(server, &destination, &info, name.c_str(),
                                              CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
    fail(error::systemFailure);
  }
  return size;
}

SheetMetrics sheetOf(const cups_size_t& media) {
  SheetMetrics metrics;
  metrics.physicalWidth = twipsOf(media.width);
  metrics.physicalHeight = twipsOf(media.length);
  metrics.offsetX = twipsOf(media.left);
  metrics.offsetY = twipsOf(media.top);
  // Each margin is rounded on its own: a width of 20990 with margins of 635 gives 11900 - 360 -
  // 360 = 11180 twips.
  metrics.printableWidth = metrics.physicalWidth - metrics.offsetX - twipsOf(media.right);
  metrics.printableHeight = metrics.physicalHeight - metrics.offsetY - twipsOf(media.bottom);
  return metrics;
}

CupsPrintJob::CupsPrintJob(http_t* server, const PrintServerWait& wait, CupsDestination destination,
                           std::shared_ptr<cups_dinfo_t> info, std::string name,
                           const std::string& media)
    : destination_(std::move(destination)), info_(std::move(info)), name_(std::move(name)) {
  cups_option_t* options = nullptr;
  const int optionCount = cupsAddOption(CUPS_MEDIA, media.c_str(), 0, &options);
  const ipp_status_t created = cupsCreateDestJob(server, destination_.get(), info_.get(), &id_,
                                                 name_.c_str(), optionCount, options);
  // Freed before the checks below, which can leave by an exception.
  cupsFreeOptions(optionCount, options);
  if (wait.cutShort()) fail(error::systemFailure);
  // The successful IPP statuses end at this one, so anything greater is a refusal.
  if (created > IPP_STATUS_OK_EVENTS_COMPLETE) fail(errorOf(created));
}

int CupsPrintJob::send(http_t* server, const PrintServerWait& wait, const std::string& pdf) {
  // The final 1 marks this as the job's last document, so the server need not wait for more.
  if (cupsStartDestDocument(server, destination_.get(), info_.get(), id_, name_.c_str(),
                            CUPS_FORMAT_PDF, 0, nullptr, 1) != HTTP_STATUS_CONTINUE) {
    return errorOf(cupsLastError());
  }
  const http_status_t written = cupsWriteRequestData(server, pdf.data(), pdf.size());
  // Called even after a failed write, because it closes the document request and fetches the
  // server's answer.
  const ipp_status_t finished = cupsFinishDestDocument(server, destination_.get(), info_.get());
  // A server that gave no answer in time has not taken the job, whatever CUPS reports.
  if (written != HTTP_STATUS_CONTINUE || wait.cutShort()) return error::systemFailure;
  if (finished > IPP_STATUS_OK_EVENTS_COMPLETE) return errorOf(finished);
  return 0;
}

void CupsPrintJob::cancel(http_t* server) { cupsCancelDestJob(server, destination_.get(), id_); }

}  // namespace pasken
