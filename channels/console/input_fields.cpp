#include "channels/console/input_fields.h"

#include "channels/text/half_width.h"
#include "channels/text/number_parser.h"

namespace pasken {

std::optional<double> numericFieldValue(std::string_view field, NumberKind kind) {
  const std::optional<double> value = parseNumberAs(field, kind);
  // A "&H"/"&O" number comes as the non-negative value of its digits; storing it in its kind
  // checks the range.
  if (value && field.starts_with('&')) return storeAs(*value, kind);
  return value;
}

// An answer typed with the Japanese input method on is read as the same answer typed without it.
std::optional<double> numberAnswer(std::string_view typed, NumberKind kind) {
  const std::string line = withHalfWidthAscii(typed);
  FieldScanner scanner(line);
  const std::optional<std::string> field = scanner.numericField();
  if (!field) return std::nullopt;
  const std::optional<double> value = numericFieldValue(*field, kind);
  if (!scanner.atEnd()) return std::nullopt;
  return value;
}

std::optional<std::string> textAnswer(std::string_view typed) {
  const std::string line = withHalfWidthAscii(typed);
  FieldScanner scanner(line);
  std::optional<std::string> text = scanner.textField();
  if (!scanner.atEnd()) return std::nullopt;
  return text;
}

}  // namespace pasken
