/*
 * Pins the translation of Windows error codes and errno values to the runtime's error numbers.
 * Each row lists the codes that share one number, and both tables give the same number for the
 * same situation: a missing file is 63 from Windows code 2 and from ENOENT.
 */
#include "channels/system_errors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <utility>
#include <vector>

namespace pasken {
namespace {

TEST(WindowsErrors, TranslateToRuntimeErrorNumbers) {
  // The last row holds codes without a number of their own, including 0 and the largest 32-bit
  // value; they all become 27.
  const std::vector<std::pair<std::vector<std::uint32_t>, int>> table = {
      {{1, 87}, 5},
      {{8, 14}, 7},
      {{50}, 28},
      {{30}, 54},
      {{65, 123, 267, 1155}, 55},
      {{108}, 59},
      {{20, 28, 34}, 60},
      {{111}, 61},
      {{2, 3, 110}, 63},
      {{80, 183}, 64},
      {{4, 113}, 66},
      {{18, 29, 39, 112}, 67},
      {{11, 26, 27}, 71},
      {{15, 16, 17, 21}, 72},
      {{19}, 73},
      {{5, 12, 32, 33}, 75},
      {{0, 6, 31, 170, 1000, 0xFFFFFFFF}, 27},
  };
  for (const auto& [codes, number] : table) {
    for (std::uint32_t code : codes) EXPECT_EQ(errorNumberOfWindowsError(code), number) << code;
  }
}

TEST(ErrnoValues, TranslateLikeTheSameSituationOnWindows) {
  // EOPNOTSUPP and ENOTSUP are the same value on Linux, so they have to share a row.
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

}  // namespace
}  // namespace pasken
