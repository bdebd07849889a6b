// The errno values that the POSIX layer translates, each caused for real through the file
// system: the bare system call shows the errno, the same operation through the layer the
// runtime error number that the program then reports.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "channels/errors/error_numbers.h"
#include "channels/files/file_system.h"
#include "tests/channels/files/file_size_limit.h"
#include "tests/support/error_number_of.h"
#include "tests/support/folder_test.h"

namespace pasken {
namespace {

using test::errorNumberOf;
using test::FileSizeLimit;

// The errno of a bare call that returns -1 on failure; 0 when it succeeded.
int errnoOf(int result) {
  if (result >= 0) return 0;
  return errno;
}

int errnoOfOpening(const std::string& name, int flags) {
  const int descriptor = ::open(name.c_str(), flags | O_CLOEXEC, 0666);
  const int reason = errnoOf(descriptor);
  if (descriptor >= 0) ::close(descriptor);
  return reason;
}

void openThroughTheLayer(const std::string& name, FileMode mode) {
  SystemFile file(fullPathOf(name), mode, shareRead);
}

// No more descriptors than the process has open now, while it lives.
class NoFreeDescriptor {
 public:
  NoFreeDescriptor() {
    ::getrlimit(RLIMIT_NOFILE, &before_);
    const int next = ::open("/dev/null", O_RDONLY | O_CLOEXEC);  // the lowest free number
    if (next < 0) return;
    ::close(next);
    const rlimit lower = {static_cast<rlim_t>(next), before_.rlim_max};
    arranged_ = ::setrlimit(RLIMIT_NOFILE, &lower) == 0;
  }
  ~NoFreeDescriptor() { ::setrlimit(RLIMIT_NOFILE, &before_); }
  bool arranged() const { return arranged_; }

 private:
  rlimit before_{};
  bool arranged_ = false;
};

struct SystemFailure {
  const char* situation;
  int errnoValue;                         // what the system says
  std::function<int()> systemCall;        // the bare call: its errno
  std::function<void()> throughTheLayer;  // the same through the file system layer
  int number;                             // the runtime error that the layer raises
};

using SystemErrors = test::FolderTest;

TEST_F(SystemErrors, EachSystemFailureRaisesTheNumberOfItsKind) {
  give("report.txt", "report\r\n");
  std::filesystem::create_directory("folder");
  std::filesystem::create_symlink("loop", "loop");
  const std::string longName(300, 'n');
  // The test program itself, running: the system lets no one write to it.
  const std::string runningProgram = std::filesystem::read_symlink("/proc/self/exe").string();

  const SystemFailure failures[] = {
      {"a file that is not there", ENOENT, [] { return errnoOfOpening("missing.txt", O_RDONLY); },
       [] { openThroughTheLayer("missing.txt", FileMode::input); }, error::fileNotFound},
      {"a file taken for a folder", ENOTDIR,
       [] { return errnoOfOpening("report.txt/inner.txt", O_RDONLY); },
       [] { openThroughTheLayer("report.txt/inner.txt", FileMode::input); }, error::fileNotFound},
      {"a name longer than a folder's entry", ENAMETOOLONG,
       [&] { return errnoOfOpening(longName, O_RDONLY); },
       [&] { openThroughTheLayer(longName, FileMode::input); }, error::badFileName},
      {"a symbolic link to itself", ELOOP, [] { return errnoOfOpening("loop", O_RDONLY); },
       [] { openThroughTheLayer("loop", FileMode::input); }, error::badFileName},
      {"a folder opened for writing", EISDIR, [] { return errnoOfOpening("folder", O_WRONLY); },
       [] { openThroughTheLayer("folder", FileMode::output); }, error::accessDenied},
      {"a running program opened for writing", ETXTBSY,
       [&] { return errnoOfOpening(runningProgram, O_RDWR); },
       [&] { openThroughTheLayer(runningProgram, FileMode::update); }, error::accessDenied},
      {"a write past the file size limit", EFBIG,
       [] {
         FileSizeLimit limit(1000);
         if (!limit.arranged()) return -1;
         const int descriptor = ::open("big.dat", O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
         const int reason = errnoOf(static_cast<int>(::pwrite(descriptor, "0123456789", 10, 1000)));
         ::close(descriptor);
         return reason;
       },
       [] {
         FileSizeLimit limit(1000);
         SystemFile file(fullPathOf("big.dat"), FileMode::output, shareRead);
         file.write(1000, "0123456789", 10);
       },
       error::diskFull},
      {"no descriptor left", EMFILE,
       [] {
         NoFreeDescriptor limit;
         if (!limit.arranged()) return -1;
         return errnoOfOpening("report.txt", O_RDONLY);
       },
       [] {
         NoFreeDescriptor limit;
         openThroughTheLayer("report.txt", FileMode::input);
       },
       error::tooManyFiles},
  };
  for (const SystemFailure& failure : failures) {
    SCOPED_TRACE(failure.situation);
    const int caused = failure.systemCall();
    ASSERT_EQ(caused, failure.errnoValue) << "the system said " << std::strerror(caused);
    EXPECT_EQ(errorNumberOf(failure.throughTheLayer), failure.number);
  }
  EXPECT_EQ(bytes("report.txt"), "report\r\n");
}

}  // namespace
}  // namespace pasken
