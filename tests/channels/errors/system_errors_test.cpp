/*
 * Checks the translation of Windows error codes to runtime error numbers against a table that
 * groups the codes sharing a number.
 */
#include "channels/errors/system_errors.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace pasken {
namespace {

TEST(WindowsErrors, TranslateToRuntimeErrorNumbers) {
  // The last row includes 0 and 0xFFFFFFFF, the two ends of the 32-bit range, which must give 27
  // as well.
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

}  // namespace
}  // namespace pasken
