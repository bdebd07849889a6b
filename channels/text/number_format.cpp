#include "channels/text/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "channels/errors/error_numbers.h"
#include "channels/errors/runtime_error.h"

namespace pasken {
namespace {

constexpr char kBlank = ' ';

struct PrintPrecision {
  int significantDigits;  // shown at most
  int expansionDigits;    // enough for the exact decimal expansion of every value of the kind
  char exponentLetter;
};

// A single's exact expansion has at most 112 significant digits, a double's 767.
constexpr PrintPrecision kSinglePrint{6, 120, 'E'};
constexpr PrintPrecision kDoublePrint{16, 780, 'D'};

struct ShownDigits {
  std::array<char, 17> digits{};  // no trailing zeros, first digit 1 to 9
  int count = 0;
  int exponent = 0;  // power of ten of the first digit
};

// The digits of a positive finite value, rounded half up on the first digit that is not shown;
// only that digit of the exact expansion decides.
ShownDigits roundHalfUp(double magnitude, const PrintPrecision& precision) {
  std::array<char, 800> expansion;  // "d.ddd...e+XX", exact
  const char* const end =
      std::to_chars(expansion.data(), expansion.data() + expansion.size(), magnitude,
                    std::chars_format::scientific, precision.expansionDigits)
          .ptr;
  const char* const exponentMark = std::find(static_cast<const char*>(expansion.data()), end, 'e');

  const int shown = precision.significantDigits;
  std::array<char, 17> taken{};  // the shown digits and the deciding one
  taken[0] = expansion[0];
  std::copy_n(expansion.data() + 2, shown, taken.data() + 1);

  ShownDigits result;
  const char* exponentDigits = exponentMark + 2;
  std::from_chars(exponentDigits, end, result.exponent);
  if (exponentMark[1] == '-') result.exponent = -result.exponent;

  const char* first = taken.data();
  const char* last = first + shown;  // one past the last digit kept
  const bool roundUp = *last >= '5';
  const char dropped = roundUp ? '9' : '0';  // 9s carry, 0s are not shown
  while (last > first + (roundUp ? 0 : 1) && last[-1] == dropped) --last;
  if (last == first) {  // all nines: the carry makes a new first digit
    result.digits[0] = '1';
    result.count = 1;
    ++result.exponent;
    return result;
  }
  result.count = static_cast<int>(last - first);
  std::copy(first, last, result.digits.begin());
  if (roundUp) ++result.digits[result.count - 1];
  return result;
}

void appendExponent(std::string& out, int exponent, char letter) {
  out += letter;
  out += exponent < 0 ? '-' : '+';
  const int magnitude = std::abs(exponent);
  if (magnitude < 10) out += '0';
  std::array<char, 8> digits;
  out.append(digits.data(),
             std::to_chars(digits.data(), digits.data() + digits.size(), magnitude).ptr);
}

void appendShown(std::string& out, const ShownDigits& shown, const PrintPrecision& precision) {
  const int n = precision.significantDigits;
  const char* d = shown.digits.data();
  const int c = shown.count;
  const int e = shown.exponent;
  if (e >= 0 && e < n) {
    for (int k = 0; k <= e; ++k) out += k < c ? d[k] : '0';
    if (c > e + 1) {
      out += '.';
      out.append(d + e + 1, c - e - 1);
    }
  } else if (e < 0 && -e + c - 2 < n) {
    out += '.';
    out.append(-e - 1, '0');
    out.append(d, c);
  } else {
    out += d[0];
    if (c > 1) {
      out += '.';
      out.append(d + 1, c - 1);
    }
    appendExponent(out, e, precision.exponentLetter);
  }
}

std::string formatFloating(double value, const PrintPrecision& precision) {
  std::string out(1, value < 0 ? '-' : kBlank);
  if (value == 0) {
    out += '0';
  } else {
    appendShown(out, roundHalfUp(std::fabs(value), precision), precision);
  }
  return out;
}

std::string formatInteger(std::int64_t value) {
  std::string out(1, value < 0 ? '-' : kBlank);
  std::array<char, 24> digits;
  const std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  out.append(digits.data(),
             std::to_chars(digits.data(), digits.data() + digits.size(), magnitude).ptr);
  return out;
}

}  // namespace

std::string formatNumber(double value, NumberKind kind) {
  switch (kind) {
    case NumberKind::int16:
    case NumberKind::int32:
      return formatInteger(static_cast<std::int64_t>(storeAs(value, kind)));
    case NumberKind::single:
      return formatFloating(storeAs(value, kind), kSinglePrint);
    case NumberKind::double_:
      return formatFloating(storeAs(value, kind), kDoublePrint);
  }
  fail(error::illegalFunctionCall);
}

}  // namespace pasken
