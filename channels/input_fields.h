// How the fields of a typed answer are read and stored into the variables that the question
// asks for.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "channels/field_scanner.h"
#include "channels/text_conversion.h"

namespace pasken {

// The value of a numeric field in `kind`: "&H" hexadecimal, "&O" or "&" octal, else as
// parseNumberAs reads it. Nothing when the field holds no number. A hexadecimal or octal value
// that `kind` cannot hold raises 6.
std::optional<double> numericFieldValue(std::string_view field, NumberKind kind);

// A variable that an answer is stored into: a text, or a number of its kind.
struct InputTarget {
  std::string* text = nullptr;
  double* number = nullptr;
  NumberKind kind = NumberKind::single;
};

// Stores one field of `line` per target, each as soon as it is accepted. False when the line
// does not answer the targets: a malformed field, too few fields, or anything after the last.
bool storeFields(std::string_view line, std::span<const InputTarget> targets);

}  // namespace pasken
