// The print job on the system's default printer as CUPS knows it: the default destination,
// found anew for every document (the user may choose another meanwhile), the sheet of its
// default media, and a job created with the document's name, sent one PDF document, or
// cancelled. Every call talks to the server on the connection of one wait
// (print_server_wait.h).
#pragma once

#include <cups/cups.h>

#include <memory>
#include <string>

#include "channels/printer/posix/print_server_wait.h"
#include "channels/printer/printer_device.h"

namespace pasken {

struct CupsDestinationDeleter {
  void operator()(cups_dest_t* destination) const { cupsFreeDests(1, destination); }
};
using CupsDestination = std::unique_ptr<cups_dest_t, CupsDestinationDeleter>;

// The default destination as lpoptions, LPDEST or PRINTER and the server name it, without a
// dialog; none when the system has no default printer.
CupsDestination defaultDestination(http_t* server);

// The attributes of the destination's queue (its media and their margins, a large answer),
// asked for again only when a destination names another queue than the last.
class QueueAttributes {
 public:
  // Raises the error of CUPS's failure.
  std::shared_ptr<cups_dinfo_t> of(http_t* server, cups_dest_t& destination);

 private:
  std::string queue_;
  std::shared_ptr<cups_dinfo_t> attributes_;
};

// The destination's default media: the user's own choice (lpoptions) when there is one, else
// the queue's. Raises 27 when it has none that CUPS can measure.
cups_size_t defaultMedia(http_t* server, cups_dest_t& destination, cups_dinfo_t& info);

// The measures of a sheet of `media`, in twips.
SheetMetrics sheetOf(const cups_size_t& media);

class CupsPrintJob {
 public:
  // Creates the job named `name` on `destination`, to be printed on `media`; raises the error
  // of the server's refusal, or 27 for a server that gave no answer in time.
  CupsPrintJob(http_t* server, const PrintServerWait& wait, CupsDestination destination,
               std::shared_ptr<cups_dinfo_t> info, std::string name, const std::string& media);

  // Sends `pdf` as the job's only document: 0, or the error number of the failure.
  int send(http_t* server, const PrintServerWait& wait, const std::string& pdf);
  // A job that never got its document would wait on the server for good.
  void cancel(http_t* server);

 private:
  CupsDestination destination_;
  std::shared_ptr<cups_dinfo_t> info_;
  std::string name_;
  int id_ = 0;
};

}  // namespace pasken
