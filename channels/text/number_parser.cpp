#include "channels/text/number_parser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "channels/errors/error_numbers.h"
#include "channels/errors/runtime_error.h"

namespace pasken {
namespace {

constexpr char kBlank = ' ';

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSign(char c) { return c == '+' || c == '-'; }

std::size_t skipBlanks(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == kBlank) ++i;
  return i;
}

// More digits than can ever decide the rounding of a double (768); the digits beyond are kept
// only as "some were not zero".
constexpr std::size_t kDigitCapacity = 800;
// Beyond these powers of ten every value overflows, or underflows to 0, in every kind.
constexpr std::int64_t kHugePointPosition = 400;
constexpr std::int64_t kExponentLimit = 1'000'000'000;

// A decimal number as written: value = sign * 0.digits * 10^pointPosition.
struct DecimalNumber {
  bool negative = false;
  std::array<char, kDigitCapacity> digits;  // significant digits: no leading zeros
  std::size_t count = 0;                    // digits kept
  std::int64_t significantCount = 0;        // also those beyond the capacity
  bool nonZeroBeyond = false;
  std::int64_t pointPosition = 0;
  char exponentLetter = 0;  // 'E' or 'D' when written with an exponent
  char typeMark = 0;        // '%', '&', '!' or '#' directly behind the last digit
};

void addDigit(DecimalNumber& number, char digit, bool afterPoint) {
  if (number.significantCount == 0 && digit == '0') {
    if (afterPoint) --number.pointPosition;
    return;
  }
  ++number.significantCount;
  if (!afterPoint) ++number.pointPosition;
  if (number.count < kDigitCapacity) {
    number.digits[number.count++] = digit;
  } else if (digit != '0') {
    number.nonZeroBeyond = true;
  }
}

// Reads "E12", "d-3", ... at `i`; leaves `i` alone when no exponent digits follow the letter.
bool readExponent(std::string_view text, std::size_t& i, std::int64_t& exponent) {
  std::size_t j = i + 1;
  bool negative = false;
  if (j < text.size() && isSign(text[j])) negative = text[j++] == '-';
  if (j >= text.size() || !isDigit(text[j])) return false;
  exponent = 0;
  for (; j < text.size() && isDigit(text[j]); ++j) {
    exponent = std::min(exponent * 10 + (text[j] - '0'), kExponentLimit);
  }
  if (negative) exponent = -exponent;
  i = j;
  return true;
}

// Reads sign, digits with at most one point, exponent and type mark from `i`; stops at any byte
// that cannot continue the number (a blank among them).
DecimalNumber scanDecimal(std::string_view text, std::size_t i) {
  DecimalNumber number;
  if (i < text.size() && isSign(text[i])) number.negative = text[i++] == '-';
  bool afterPoint = false;
  bool endsInDigit = false;
  for (; i < text.size(); ++i) {
    if (isDigit(text[i])) {
      addDigit(number, text[i], afterPoint);
      endsInDigit = true;
    } else if (text[i] == '.' && !afterPoint) {
      afterPoint = true;
      endsInDigit = false;
    } else {
      break;
    }
  }
  if (i >= text.size()) return number;
  const char next = text[i];
  std::int64_t exponent = 0;
  if ((next == 'E' || next == 'e' || next == 'D' || next == 'd') &&
      readExponent(text, i, exponent)) {
    number.exponentLetter = (next == 'E' || next == 'e') ? 'E' : 'D';
    if (number.significantCount > 0) number.pointPosition += exponent;
  } else if (endsInDigit && (next == '%' || next == '&' || next == '!' || next == '#')) {
    number.typeMark = next;
  }
  return number;
}

bool isZero(const DecimalNumber& number) { return number.significantCount == 0; }

bool isIntegral(const DecimalNumber& number) {
  if (isZero(number)) return true;
  if (number.pointPosition <= 0) return false;
  if (number.pointPosition >= number.significantCount) return true;
  const auto fractionStart = static_cast<std::size_t>(number.pointPosition);
  return !number.nonZeroBeyond &&
         std::all_of(number.digits.begin() + fractionStart, number.digits.begin() + number.count,
                     [](char d) { return d == '0'; });
}

// The integer part, when it has at most 18 digits.
std::optional<std::int64_t> integerPart(const DecimalNumber& number) {
  if (number.pointPosition > 18) return std::nullopt;
  std::int64_t magnitude = 0;
  for (std::int64_t k = 0; k < number.pointPosition; ++k) {
    const auto index = static_cast<std::size_t>(k);
    magnitude = magnitude * 10 + (index < number.count ? number.digits[index] - '0' : 0);
  }
  return number.negative ? -magnitude : magnitude;
}

bool fits(std::int64_t value, NumberKind kind) { return integerRange(kind).holds(value); }

// The integral value when it fits `kind`.
std::optional<std::int64_t> exactInteger(const DecimalNumber& number, NumberKind kind) {
  if (!isIntegral(number)) return std::nullopt;
  const std::optional<std::int64_t> value = integerPart(number);
  if (!value || !fits(*value, kind)) return std::nullopt;
  return value;
}

// Rounded to the nearest integer, ties to even; nothing when it does not fit `kind`.
std::optional<std::int64_t> nearestInteger(const DecimalNumber& number, NumberKind kind) {
  std::optional<std::int64_t> value = integerPart(number);
  if (!value) return std::nullopt;
  const std::int64_t point = number.pointPosition;
  auto digitAt = [&](std::int64_t k) {
    return k >= 0 && static_cast<std::size_t>(k) < number.count
               ? number.digits[static_cast<std::size_t>(k)]
               : '0';
  };
  const char firstDropped = digitAt(point);
  bool restNonZero = number.nonZeroBeyond;
  for (std::int64_t k = std::max<std::int64_t>(point + 1, 0);
       !restNonZero && static_cast<std::size_t>(k) < number.count; ++k) {
    restNonZero = number.digits[static_cast<std::size_t>(k)] != '0';
  }
  const bool odd = (*value % 2) != 0;
  if (firstDropped > '5' || (firstDropped == '5' && (restNonZero || odd))) {
    *value += number.negative ? -1 : 1;
  }
  if (!fits(*value, kind)) return std::nullopt;
  return value;
}

// The nearest single or double; nothing when the value overflows it (underflow gives 0).
std::optional<double> nearestBinary(const DecimalNumber& number, NumberKind kind) {
  const double zero = number.negative ? -0.0 : 0.0;
  if (isZero(number) || number.pointPosition < -kHugePointPosition) return zero;
  if (number.pointPosition > kHugePointPosition) return std::nullopt;

  // digits, a sticky 1 for dropped non-zero digits, then the power of ten of the last digit
  std::array<char, kDigitCapacity + 32> written;
  char* out = std::copy_n(number.digits.data(), number.count, written.data());
  std::int64_t lastDigitPower = number.pointPosition - static_cast<std::int64_t>(number.count);
  if (number.nonZeroBeyond) {
    *out++ = '1';
    --lastDigitPower;
  }
  *out++ = 'e';
  out = std::to_chars(out, written.data() + written.size(), lastDigitPower).ptr;

  double magnitude;
  std::errc status;
  if (kind == NumberKind::single) {
    float single;
    status = std::from_chars(written.data(), out, single).ec;
    magnitude = single;
  } else {
    status = std::from_chars(written.data(), out, magnitude).ec;
  }
  if (status == std::errc::result_out_of_range) {
    if (number.pointPosition > 0) return std::nullopt;
    return zero;
  }
  if (std::isinf(magnitude)) return std::nullopt;
  return number.negative ? -magnitude : magnitude;
}

double binaryOrOverflow(const DecimalNumber& number, NumberKind kind) {
  const std::optional<double> value = nearestBinary(number, kind);
  if (!value) fail(error::overflow);
  return *value;
}

// The kind a number without an exponent or mark takes.
Number typedByDigits(const DecimalNumber& number) {
  for (NumberKind kind : {NumberKind::int16, NumberKind::int32}) {
    if (const auto value = exactInteger(number, kind)) return {static_cast<double>(*value), kind};
  }
  const NumberKind kind = number.significantCount < 8 ? NumberKind::single : NumberKind::double_;
  return {binaryOrOverflow(number, kind), kind};
}

Number typedValue(const DecimalNumber& number) {
  if (number.exponentLetter == 'E') {
    return {binaryOrOverflow(number, NumberKind::single), NumberKind::single};
  }
  if (number.exponentLetter == 'D') {
    return {binaryOrOverflow(number, NumberKind::double_), NumberKind::double_};
  }
  switch (number.typeMark) {
    case '!':
      return {binaryOrOverflow(number, NumberKind::single), NumberKind::single};
    case '#':
      return {binaryOrOverflow(number, NumberKind::double_), NumberKind::double_};
    case '&':
      if (const auto value = exactInteger(number, NumberKind::int32)) {
        return {static_cast<double>(*value), NumberKind::int32};
      }
      return {binaryOrOverflow(number, NumberKind::double_), NumberKind::double_};
    default:  // '%' gives int16 exactly when the unmarked rule does
      return typedByDigits(number);
  }
}

bool startsDecimal(std::string_view text, std::size_t i) {
  auto digitAt = [&](std::size_t k) { return k < text.size() && isDigit(text[k]); };
  if (i >= text.size()) return false;
  if (isDigit(text[i])) return true;
  if (text[i] == '.') return digitAt(i + 1);
  if (isSign(text[i])) return digitAt(i + 1) || (i + 1 < text.size() && text[i + 1] == '.');
  return false;
}

// Bits a digit of the "&" number at `i` carries: 4 for "&H", 3 for "&O", 0 for no such number.
int radixBits(std::string_view text, std::size_t i) {
  if (i + 1 >= text.size() || text[i] != '&') return 0;
  const char letter = text[i + 1];
  if (letter == 'H' || letter == 'h') return 4;
  if (letter == 'O' || letter == 'o') return 3;
  return 0;
}

int radixDigit(char c, int bits) {
  if (c >= '0' && c <= (bits == 4 ? '9' : '7')) return c - '0';
  if (bits == 4 && c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (bits == 4 && c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The digits after "&H"/"&O" as the nearest double; 6 beyond the double range. The leading 58
// or more bits are kept exactly; lower ones only as "some were set", which is enough to round.
double readRadixDigits(std::string_view text, std::size_t i, int bits) {
  std::uint64_t kept = 0;
  int droppedBits = 0;
  bool droppedNonZero = false;
  for (; i < text.size(); ++i) {
    const int digit = radixDigit(text[i], bits);
    if (digit < 0) break;
    if ((kept >> 58) == 0) {
      kept = (kept << bits) | static_cast<std::uint64_t>(digit);
    } else {
      droppedBits = std::min(droppedBits + bits, 4096);
      droppedNonZero = droppedNonZero || digit != 0;
    }
  }
  if (droppedNonZero) kept |= 1;  // far below the 53 bits kept, so it only breaks ties
  const double value = std::ldexp(static_cast<double>(kept), droppedBits);
  if (std::isinf(value)) fail(error::overflow);
  return value;
}
}  // namespace

Number parseNumber(std::string_view text) {
  const std::size_t start = skipBlanks(text);
  if (startsDecimal(text, start)) return typedValue(scanDecimal(text, start));
  const int bits = radixBits(text, start);
  if (bits != 0 && start + 2 < text.size()) {
    return {readRadixDigits(text, start + 2, bits), NumberKind::double_};
  }
  return {0, NumberKind::int16};
}

std::optional<double> parseNumberAs(std::string_view text, NumberKind kind) {
  const std::size_t start = skipBlanks(text);
  if (const int bits = radixBits(text, start)) return readRadixDigits(text, start + 2, bits);
  std::size_t first = start;
  if (first < text.size() && isSign(text[first])) ++first;
  if (first >= text.size() || !(isDigit(text[first]) || text[first] == '.')) return std::nullopt;

  const DecimalNumber number = scanDecimal(text, start);
  if (kind == NumberKind::int16 || kind == NumberKind::int32) {
    const std::optional<std::int64_t> value = nearestInteger(number, kind);
    if (!value) return std::nullopt;
    return static_cast<double>(*value);
  }
  return nearestBinary(number, kind);
}

}  // namespace pasken
