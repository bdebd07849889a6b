// A lower file-size limit of the test's own process while the object lives: a write past it
// fails with EFBIG instead of ending the process with SIGXFSZ, which is ignored meanwhile.
#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace pasken::test {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    const rlimit lower = {bytes, before_.rlim_max};
    arranged_ = ::setrlimit(RLIMIT_FSIZE, &lower) == 0;
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    ::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  // False when the system refused the lower limit.
  bool arranged() const { return arranged_; }

 private:
  rlimit before_{};
  void (*previousHandler_)(int) = SIG_DFL;
  bool arranged_ = false;
};

}  // namespace pasken::test
