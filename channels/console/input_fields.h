// How the fields of a typed answer are read and stored into the variables that the question
// asks for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "channels/text/field_scanner.h"
#include "channels/text/number_kind.h"

namespace pasken {

// The value of a numeric field in `kind`, as parseNumberAs reads it; a "&H" hexadecimal or
// "&O" octal number is the non-negative value of its digits, stored in `kind`: 6 when `kind`
// cannot hold it. Nothing when the field holds no number.
std::optional<double> numericFieldValue(std::string_view field, NumberKind kind);

// The answers to a question: the typed line's one field, as a number of `kind` or as a text.
// Full-width ASCII and the ideographic space in the line are read as their ASCII forms
// (half_width.h), so "１０" answers 10 and "Ｙ" Y. Nothing when the line does not answer: a
// malformed field, or anything after it (a comma or colon ends a field).
std::optional<double> numberAnswer(std::string_view typed, NumberKind kind);
std::optional<std::string> textAnswer(std::string_view typed);

}  // namespace pasken
