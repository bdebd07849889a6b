#include "channels/input_fields.h"

#include <cstdint>

#include "channels/runtime_error.h"

namespace pasken {

namespace {

int digitValue(char byte) {
  if (byte >= '0' && byte <= '9') return byte - '0';
  if (byte >= 'A' && byte <= 'F') return byte - 'A' + 10;
  if (byte >= 'a' && byte <= 'f') return byte - 'a' + 10;
  return 99;
}

// The digits after "&H" or "&O" as a 16-bit number when they fit into 16 bits, else as a
// 32-bit one, the top bit being the sign (&HFFFF is -1), as the program's constants are read.
std::optional<double> radixValue(std::string_view digits, int radix) {
  std::uint64_t value = 0;
  std::size_t count = 0;
  while (count < digits.size() && digitValue(digits[count]) < radix) {
    value = value * radix + digitValue(digits[count]);
    if (value > 0xFFFFFFFFu) fail(error::overflow);
    ++count;
  }
  if (count == 0) return std::nullopt;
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

bool storeFields(std::string_view line, std::span<const InputTarget> targets) {
  FieldScanner scanner(line);
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (i > 0 && !scanner.separator()) return false;
    const InputTarget& target = targets[i];
    if (target.text) {
      std::optional<std::string> text = scanner.textField();
      if (!text) return false;
      *target.text = std::move(*text);
    } else {
      std::optional<std::string> field = scanner.numericField();
      if (!field) return false;
      std::optional<double> value = numericFieldValue(*field, target.kind);
      if (!value) return false;
      *target.number = *value;
    }
  }
  return scanner.atEnd();
}

}  // namespace pasken
