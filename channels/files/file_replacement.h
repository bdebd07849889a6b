// The time in which a program checks a file and puts a new one in its place (a new file
// renamed over it): one replacement at a time in a folder, so that two runs never both find
// the file as they may replace it; no opening of the file by a program that keeps the sharing
// rules of the file channels (file_system.h) meanwhile; and the signals that end a program
// from the terminal held back, so that an interrupted run leaves the old file or the new one
// and no new file beside it. One implementation per platform.
#pragma once

#include <memory>
#include <string>

namespace pasken {

class FileReplacement {
 public:
  // Waits until no other replacement is under way in the folder of `path`, then holds the
  // file `path` (when there is one) against openings and holds SIGINT, SIGTERM and SIGHUP
  // back until the replacement ends.
  explicit FileReplacement(const std::string& path);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Whether another opening holds the file open (a pasken run reading its report).
  bool fileHeldOpen() const;

 private:
  struct Held;  // what the platform holds
  std::unique_ptr<Held> held_;
};

// Whether a program that keeps the sharing rules of the file channels holds the file `path`
// open now (a pasken run reading its report), looked at without waiting for anything: for a
// test made before the replacement, which the replacement's own test (fileHeldOpen) confirms.
bool fileHeldOpen(const std::string& path);

}  // namespace pasken
