/*
 * Turns one typed answer line into a number or a text. FieldScanner cuts out the field, a number
 * goes on through numericFieldValue to radixValue or parseNumberAs, and the result counts only if
 * the scanner then stands at the line's end. An empty optional means the line was no answer, while
 * overflowing digits raise an error instead.
 */
#include "channels/input_fields.h"

#include <cstdint>

#include "channels/error_numbers.h"
#include "channels/number_parser.h"
#include "channels/runtime_error.h"

namespace pasken {

namespace {

int digitValue(char byte) {
  if (byte >= '0' && byte <= '9') return byte - '0';
  if (byte >= 'A' && byte <= 'F') return byte - 'A' + 10;
  if (byte >= 'a' && byte <= 'f') return byte - 'a' + 10;
  // Not below either radix, so a byte that is no digit ends the loop in radixValue.
  return 99;
}

// The digits after "&H" or "&O" as a 16-bit number when they fit into 16 bits, else as a
// 32-bit one, the top bit being the sign (&HFFFF is -1), as the program's constants are read.
std::optional<double> radixValue(std::string_view digits, int radix) {
  std::uint64_t value = 0;
  std::size_t count = 0;
  while (count < digits.size() && digitValue(digits[count]) < radix) {
    value = value * radix + digitValue(digits[count]);
    // Tested after each digit, so value is at most 0xFFFFFFFF before the next step and the 64-bit
    // product cannot wrap.
    if (value > 0xFFFFFFFFu) fail(error::overflow);
    ++count;
  }
  if (count == 0) return std::nullopt;
  // &H8000 becomes -32768 here, while &H10000 goes on to the 32-bit case and stays 65536.
  if (value <= 0xFFFF) return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

}  // namespace

std::optional<double> numericFieldValue(std::string_view field, NumberKind kind) {
  if (field.empty() || field[0] != '&') return parseNumberAs(field, kind);
  std::string_view rest = field.substr(1);
  std::optional<double> value;
  if (!rest.empty() && (rest[0] == 'H' || rest[0] == 'h')) {
    value = radixValue(rest.substr(1), 16);
  } else if (!rest.empty() && (rest[0] == 'O' || rest[0] == 'o')) {
    value = radixValue(rest.substr(1), 8);
  } else {
    value = radixValue(rest, 8);
  }
  if (!value) return std::nullopt;
  return storeAs(*value, kind);
}

std::optional<double> numberAnswer(std::string_view line, NumberKind kind) {
  FieldScanner scanner(line);
  const std::optional<std::string> field = scanner.numericField();
  if (!field) return std::nullopt;
  // Converted before the end test, so an overflow is raised even when more text follows the field.
  const std::optional<double> value = numericFieldValue(*field, kind);
  if (!scanner.atEnd()) return std::nullopt;
  return value;
}

std::optional<std::string> textAnswer(std::string_view line) {
  FieldScanner scanner(line);
  std::optional<std::string> text = scanner.textField();
  if (!scanner.atEnd()) return std::nullopt;
  return text;
}

}  // namespace pasken
