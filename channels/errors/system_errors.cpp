/*
 * Translates Windows error codes by searching one constant table from its start, with a general
 * system failure for a code that has no entry. It keeps no state and calls nothing of Windows.
 */
#include "channels/errors/system_errors.h"

#include "channels/errors/error_numbers.h"

namespace pasken {

namespace {

struct Translation {
  std::uint32_t code;
  int number;
};

// The left column holds Windows codes, the right the runtime's numbers, and equal values in the
// two are unrelated: code 50 becomes 28, while code 28 becomes 60. Each code stands here once, so
// the order of the entries does not affect the result.
constexpr Translation windowsErrors[] = {
    {1, error::illegalFunctionCall},
    {87, error::illegalFunctionCall},
    {8, error::outOfMemory},
    {14, error::outOfMemory},
    {50, error::operationNotSupported},
    {30, error::inputPastEnd},
    {65, error::badFileName},
    {123, error::badFileName},
    {267, error::badFileName},
    {1155, error::badFileName},
    {108, error::driveLocked},
    {20, error::deviceFault},
    {28, error::deviceFault},
    {34, error::deviceFault},
    {111, error::systemError111},
    {2, error::fileNotFound},
    {3, error::fileNotFound},
    {110, error::fileNotFound},
    {80, error::fileExists},
    {183, error::fileExists},
    {4, error::tooManyFiles},
    {113, error::tooManyFiles},
    {18, error::diskFull},
    {29, error::diskFull},
    {39, error::diskFull},
    {112, error::diskFull},
    {11, error::unreadableMedium},
    {26, error::unreadableMedium},
    {27, error::unreadableMedium},
    {15, error::deviceUnavailable},
    {16, error::deviceUnavailable},
    {17, error::deviceUnavailable},
    {21, error::deviceUnavailable},
    {19, error::writeProtected},
    {5, error::accessDenied},
    {12, error::accessDenied},
    {32, error::accessDenied},
    {33, error::accessDenied},
};

}  // namespace

int errorNumberOfWindowsError(std::uint32_t code) {
  for (const Translation& translation : windowsErrors) {
    if (translation.code == code) return translation.number;
  }
  // Code 0 has no entry either, so it also gives 27.
  return error::systemFailure;
}

}  // namespace pasken
