// The Linux layer's translation of errno values.
#include "channels/errors/system_errors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <utility>
#include <vector>

namespace pasken {
namespace {

TEST(ErrnoValues, TranslateLikeTheSameSituationOnWindows) {
  const std::vector<std::pair<std::vector<int>, int>> table = {
      {{ENOENT, ENOTDIR}, 63},
      {{EEXIST}, 64},
      {{EMFILE, ENFILE}, 66},
      {{ENOSPC, EDQUOT, EFBIG}, 67},
      {{ENXIO, ENODEV}, 72},
      {{EROFS}, 73},
      {{EACCES, EPERM, EISDIR, ETXTBSY, EBUSY}, 75},
      {{ENAMETOOLONG, ELOOP}, 55},
      {{ENOMEM}, 7},
      {{EINVAL}, 5},
      {{EOPNOTSUPP, ENOTSUP}, 28},
      {{EIO, EBADF, EAGAIN, EXDEV, 0, 100000}, 27},
  };
  for (const auto& [values, number] : table) {
    for (int value : values) EXPECT_EQ(errorNumberOfErrno(value), number) << value;
  }
}

// A device fault is a read fault while reading and a write fault while writing.
TEST(ErrnoValues, DeviceFaultsTranslateByTheOperationThatFailed) {
  EXPECT_EQ(errorNumberOfErrno(EIO, FileOperation::read), 54);
  EXPECT_EQ(errorNumberOfErrno(EIO, FileOperation::write), 67);
  EXPECT_EQ(errorNumberOfErrno(EIO, FileOperation::other), 27);
  EXPECT_EQ(errorNumberOfErrno(ENOSPC, FileOperation::read), 67) << "other errors as always";
}

}  // namespace
}  // namespace pasken
