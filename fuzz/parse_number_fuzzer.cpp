// parseNumber and parseNumberAs over arbitrary bytes. Both read numbers out of outside input
// (the pass report's fields, the typed answers), so beyond not crashing they must keep their
// rules: only overflow (6) is ever raised; the kind parseNumber gives fits its value; blanks
// before the number and everything after the blank that ends it change nothing; a plain
// string of digits gives its exact value in the kind the digits call for; and parseNumberAs
// reads the same value as parseNumber when asked for the kind parseNumber chose.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "channels/errors/error_numbers.h"
#include "channels/errors/runtime_error.h"
#include "channels/text/number_kind.h"
#include "channels/text/number_parser.h"
#include "fuzz/fuzz_check.h"

namespace pasken::fuzz {
namespace {

constexpr NumberKind allKinds[] = {NumberKind::int16, NumberKind::int32, NumberKind::single,
                                   NumberKind::double_};

// What a reading gave: a value, or overflow.
template <typename Value>
struct Reading {
  std::optional<Value> value;  // nothing: overflow was raised
};

Reading<Number> readNumber(std::string_view text) {
  try {
    return {parseNumber(text)};
  } catch (const RuntimeError& error) {
    check(error.number() == error::overflow, "parseNumber raises nothing but overflow");
    return {};
  }
}

Reading<std::optional<double>> readNumberAs(std::string_view text, NumberKind kind) {
  try {
    return {parseNumberAs(text, kind)};
  } catch (const RuntimeError& error) {
    check(error.number() == error::overflow, "parseNumberAs raises nothing but overflow");
    return {};
  }
}

bool sameNumber(const Number& a, const Number& b) {
  return a.kind == b.kind && a.value == b.value && std::signbit(a.value) == std::signbit(b.value);
}

bool sameReading(const Reading<Number>& a, const Reading<Number>& b) {
  if (!a.value || !b.value) return !a.value && !b.value;
  return sameNumber(*a.value, *b.value);
}

bool isWhole(double value) { return std::isfinite(value) && value == std::trunc(value); }

bool holdsIn(double value, NumberKind kind) {
  switch (kind) {
    case NumberKind::int16:
      return isWhole(value) && value >= -32768 && value <= 32767;
    case NumberKind::int32:
      return isWhole(value) && value >= std::numeric_limits<std::int32_t>::min() &&
             value <= std::numeric_limits<std::int32_t>::max();
    case NumberKind::single:
      return std::isfinite(value) && static_cast<double>(static_cast<float>(value)) == value;
    case NumberKind::double_:
      return std::isfinite(value);
  }
  return false;
}

std::size_t firstNonBlank(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  return i;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Where a decimal number starts: a digit, a point before a digit, a sign before either.
bool startsDecimal(std::string_view rest) {
  if (rest.empty()) return false;
  if (isDigit(rest[0])) return true;
  if (rest[0] == '.') return rest.size() > 1 && isDigit(rest[1]);
  if (rest[0] == '+' || rest[0] == '-') {
    return rest.size() > 1 && (isDigit(rest[1]) || rest[1] == '.');
  }
  return false;
}

// "&H" or "&O" (any case) followed by at least one byte.
bool startsRadix(std::string_view rest) {
  if (rest.size() < 3 || rest[0] != '&') return false;
  const char letter = rest[1];
  return letter == 'H' || letter == 'h' || letter == 'O' || letter == 'o';
}

void checkKindFitsValue(std::string_view text, const Reading<Number>& reading) {
  if (!reading.value) return;
  const Number& number = *reading.value;
  check(holdsIn(number.value, number.kind), "the kind parseNumber gives holds its value");
  if (startsRadix(text.substr(firstNonBlank(text)))) {
    check(number.kind == NumberKind::double_ && number.value >= 0,
          "a hexadecimal or octal number is a non-negative double");
  }
}

void checkBlanksAround(std::string_view text, const Reading<Number>& reading) {
  check(sameReading(readNumber(std::string(" ").append(text)), reading),
        "a blank before the text changes nothing");
  const std::size_t start = firstNonBlank(text);
  const std::size_t end = text.find(' ', start);
  if (start < text.size() && end != std::string_view::npos) {
    check(sameReading(readNumber(text.substr(0, end + 1)), reading),
          "nothing after the blank that ends the number counts");
  }
}

// A text of 1 to 18 digits and nothing else: its exact integer, int16 or int32 when it fits,
// else (10 or more significant digits) the nearest double.
void checkPlainDigits(std::string_view text, const Reading<Number>& reading) {
  if (text.empty() || text.size() > 18) return;
  std::uint64_t value = 0;
  for (char c : text) {
    if (!isDigit(c)) return;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  check(reading.value.has_value(), "a string of at most 18 digits never overflows");
  const NumberKind expected = value <= 32767        ? NumberKind::int16
                              : value <= 2147483647 ? NumberKind::int32
                                                    : NumberKind::double_;
  check(reading.value->kind == expected, "digits take the smallest kind that holds them");
  check(reading.value->value == static_cast<double>(value), "digits give their exact value");
}

void checkTypedReadingAgrees(std::string_view text, const Reading<Number>& reading) {
  const std::string_view rest = text.substr(firstNonBlank(text));
  if (startsRadix(rest)) {
    for (NumberKind kind : allKinds) {
      const auto typed = readNumberAs(text, kind);
      check(typed.value.has_value() == reading.value.has_value(),
            "hexadecimal overflows in parseNumberAs exactly when in parseNumber");
      if (typed.value) {
        check(typed.value->has_value() && **typed.value == reading.value->value,
              "parseNumberAs reads a hexadecimal number as parseNumber does");
      }
    }
    return;
  }
  if (!startsDecimal(rest)) return;
  if (!reading.value) {
    const auto typed = readNumberAs(text, NumberKind::single);
    check(typed.value && !typed.value->has_value(),
          "a decimal that overflows parseNumber gives no single");
    return;
  }
  const auto typed = readNumberAs(text, reading.value->kind);
  check(typed.value && typed.value->has_value() && **typed.value == reading.value->value,
        "parseNumberAs in parseNumber's kind gives parseNumber's value");
}

// Whatever the text, a typed reading raises overflow only for hexadecimal and octal numbers,
// and a decimal reading it gives holds in the kind asked for.
void checkTypedReadings(std::string_view text) {
  const std::string_view rest = text.substr(firstNonBlank(text));
  const bool radix = rest.size() >= 2 && rest[0] == '&' &&
                     (rest[1] == 'H' || rest[1] == 'h' || rest[1] == 'O' || rest[1] == 'o');
  for (NumberKind kind : allKinds) {
    const auto typed = readNumberAs(text, kind);
    check(typed.value.has_value() || radix, "parseNumberAs raises only for & numbers");
    if (!typed.value || !typed.value->has_value()) continue;
    const double value = **typed.value;
    check(radix ? value >= 0 && !std::isnan(value) : holdsIn(value, kind),
          "parseNumberAs gives a value of the kind asked for");
  }
}

}  // namespace
}  // namespace pasken::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pasken::fuzz;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto reading = readNumber(text);
  checkKindFitsValue(text, reading);
  checkBlanksAround(text, reading);
  checkPlainDigits(text, reading);
  checkTypedReadingAgrees(text, reading);
  checkTypedReadings(text);
  return 0;
}
