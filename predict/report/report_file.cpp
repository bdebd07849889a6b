#include "predict/report/report_file.h"

#include <filesystem>

#include "channels/files/atomic_file_write.h"
#include "channels/files/file_replacement.h"
#include "channels/files/followed_links.h"
#include "predict/errors/atomic_write_error.h"
#include "predict/errors/report_error.h"

namespace pasken::predict {

std::string reportTarget(const std::string& path) {
  std::error_code error;
  const std::string target = followedLinks(path, error);
  if (error == std::errc::too_many_symbolic_link_levels) {
    throw ReportError(ExitStatus::cannotCreate,
                      "cannot follow " + path + ": too many levels of symbolic links");
  }
  if (error) {
    throw ReportError(ExitStatus::cannotCreate, "cannot follow " + path + ": " + error.message());
  }
  return target;
}

namespace {

bool isReadOnly(std::filesystem::perms permissions) {
  using std::filesystem::perms;
  return (permissions & (perms::owner_write | perms::group_write | perms::others_write)) ==
         perms::none;
}

// The tests of what the file `target`, that the report named `path` goes to, is.
void checkTargetKind(const std::string& path, const std::string& target) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::status(target, error);
  if (!fs::exists(status)) return;
  if (fs::is_directory(status)) {
    throw ReportError(ExitStatus::cannotCreate, path + " is a folder");
  }
  if (!fs::is_regular_file(status)) {
    throw ReportError(ExitStatus::cannotCreate,
                      path +
                          " is not a regular file (a pipe or a device); the report goes to a "
                          "regular file, or with -o - to standard output");
  }
  if (isReadOnly(status.permissions())) {
    throw ReportError(ExitStatus::cannotCreate, path + " is read-only; no report replaces it");
  }
}

// The tests of what the file holds. A report that a pasken run holds is being read now,
// whatever it holds and whatever --force says: the run empties it once its timetable is made
// (or keeps a report put in its place, unread). A report that no run holds is one that pasken
// has read and emptied when it is empty, and one that it has not read yet when it is not.
void checkTargetContent(const std::string& path, const std::string& target, bool force,
                        bool heldOpen) {
  if (heldOpen) {
    throw ReportError(ExitStatus::cannotCreate,
                      path + " is being read by a run of pasken; no report replaces it meanwhile");
  }
  if (force) return;
  std::error_code error;
  const auto size = std::filesystem::file_size(target, error);
  if (!error && size > 0) {
    throw ReportError(ExitStatus::cannotCreate,
                      path + " holds a report that Pasken has not read yet; --force replaces it");
  }
}

}  // namespace

void checkReportMayBeWritten(const std::string& path, bool force) {
  const std::string target = reportTarget(path);
  checkTargetKind(path, target);
  checkTargetContent(path, target, force, fileHeldOpen(target));
}

void writeReportFile(const std::string& path, const std::string& bytes, bool force) {
  const std::string target = reportTarget(path);
  // Tested before the lock too, so that no device or pipe is ever opened for it.
  checkTargetKind(path, target);
  const FileReplacement replacement(target);
  checkTargetKind(path, target);
  checkTargetContent(path, target, force, replacement.fileHeldOpen());
  writeFileAtomically(target, bytes, [&path](const AtomicWriteFailure& failure) {
    raiseAtomicWriteError(failure, "cannot put the report in place as " + path);
  });
}

}  // namespace pasken::predict
