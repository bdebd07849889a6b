// A private CUPS server for one test, started by private_cupsd.sh (beside this file) in a fresh
// temporary folder and stopped when the object goes. While it lives, this process's CUPS
// clients (the program's own printer device included) use it and nothing else: CUPS_SERVER,
// CUPS_SERVERROOT and HOME point into its folder, LPDEST and PRINTER are unset.
#pragma once

#include <cups/cups.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pasken::test {

class PrivatePrintServer {
 public:
  enum class Setup {
    pdfPrinter,  // the A4 PDF queue "pdfstore" as the default destination
    noPrinter,   // a server without any queue
    noServer,    // nothing listens where the clients look
  };

  struct Job {
    int id = 0;
    std::string destination;  // the queue's name
    std::string title;
    ipp_jstate_t state = IPP_JSTATE_PENDING;
    bool completed() const { return state == IPP_JSTATE_COMPLETED; }
    std::filesystem::path pdf;  // as the printer stored it
  };

  explicit PrivatePrintServer(Setup setup = Setup::pdfPrinter);
  ~PrivatePrintServer();
  PrivatePrintServer(const PrivatePrintServer&) = delete;
  PrivatePrintServer& operator=(const PrivatePrintServer&) = delete;

  const std::filesystem::path& folder() const { return folder_; }
  // The variables a program run needs to print here (unset ones map to nothing).
  std::map<std::string, std::optional<std::string>> environment() const;

  // The server's jobs as they are now, in order.
  std::vector<Job> jobs();
  // Waits until no job is pending or printing any more, and returns all jobs in order.
  std::vector<Job> finishedJobs();
  // Adds a queue like "pdfstore" under another name, with lpadmin's further options (such as
  // "-o PageSize=Letter"); it does not become the default.
  void addPrinter(const std::string& name, const std::string& options = "");
  // Deletes the queue "pdfstore": the server then has no default printer.
  void removePrinter();
  // Stops the server's process and lets it go on (SIGSTOP, SIGCONT): while it is stopped, its
  // clients connect but get no answer.
  void freeze();
  void thaw();

 private:
  void runScript(const std::string& arguments);

  std::filesystem::path folder_;
  bool started_ = false;
  bool frozen_ = false;
  std::map<std::string, std::optional<std::string>> savedEnvironment_;
};

}  // namespace pasken::test
