// The field rules of a typed answer over arbitrary lines, for the answers the program asks for:
// one number (the elevation) and one text (the Y/N questions). Each line must be accepted
// exactly when the rules accept it and give what they say: a number field is the line's one
// blank-free field, read by parseNumberAs; a text field is the field with its blanks around
// removed, or what stands between quotes; a comma or colon ends a field, and nothing may follow
// it. Only a hexadecimal or octal number too large for its variable raises an error, 6. The
// rules read the line with its full-width ASCII and ideographic spaces as their ASCII forms,
// each double-byte character as the code page layer reads it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "channels/console/input_fields.h"
#include "channels/errors/error_numbers.h"
#include "channels/errors/runtime_error.h"
#include "channels/text/charset_conversion.h"
#include "channels/text/number_kind.h"
#include "channels/text/number_parser.h"
#include "fuzz/fuzz_check.h"

namespace pasken::fuzz {
namespace {

constexpr char quote = '"';

bool isLeadByte(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return (code >= 0x81 && code <= 0x9F) || (code >= 0xE0 && code <= 0xFC);
}

// The ASCII form of a double-byte character that is full-width ASCII (U+FF01 to U+FF5E) or the
// ideographic space (U+3000), as its UTF-8 shows; 0 for any other.
char asciiFormOf(std::string_view character) {
  const std::string utf8 = cp932ToUtf8(character);
  if (utf8.size() != 3) return 0;
  const auto byte = [&](std::size_t n) { return static_cast<unsigned char>(utf8[n]); };
  const unsigned codePoint = (byte(0) & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu);
  if (codePoint == 0x3000) return ' ';
  if (codePoint >= 0xFF01 && codePoint <= 0xFF5E)
    return static_cast<char>(codePoint - 0xFF01 + 0x21);
  return 0;
}

std::string halfWidthLine(std::string_view line) {
  std::string result;
  for (std::size_t index = 0; index < line.size();) {
    if (isLeadByte(line[index]) && index + 1 < line.size()) {
      const std::string_view character = line.substr(index, 2);
      const char ascii = asciiFormOf(character);
      result += ascii != 0 ? std::string(1, ascii) : std::string(character);
      index += 2;
    } else {
      result += line[index++];
    }
  }
  return result;
}

std::string_view withoutBlanksAround(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool hasSeparator(std::string_view text) {
  return text.find_first_of(",:") != std::string_view::npos;
}

// What reading an answer gave: the answer or nothing, or error 6.
template <class Value>
struct Answer {
  bool overflow = false;
  std::optional<Value> value;
};

template <class Read>
auto answer(Read read) -> Answer<typename decltype(read())::value_type> {
  try {
    return {false, read()};
  } catch (const RuntimeError& error) {
    check(error.number() == error::overflow, "reading an answer raises nothing but 6");
    return {true, std::nullopt};
  }
}

// The rules for one number field, without the "&" numbers: the field holds no blank, is not
// quoted, and parseNumberAs reads a number from it. Nothing when the field is not accepted.
std::optional<double> decimalFieldValue(std::string_view field) {
  const std::string_view trimmed = withoutBlanksAround(field);
  if (trimmed.empty() || trimmed.find(' ') != std::string_view::npos) return std::nullopt;
  if (trimmed[0] == quote || hasSeparator(trimmed)) return std::nullopt;
  return parseNumberAs(trimmed, NumberKind::single);
}

bool isRadixField(std::string_view field) {
  const std::string_view trimmed = withoutBlanksAround(field);
  return !trimmed.empty() && trimmed[0] == '&';
}

bool holdsInSingle(double value) {
  return std::isfinite(value) && static_cast<double>(static_cast<float>(value)) == value;
}

// `typed` is the line given to the program, `line` the same line as the rules read it.
void checkNumberAnswer(std::string_view typed, std::string_view line) {
  const auto result = answer([&] { return numberAnswer(typed, NumberKind::single); });
  if (result.overflow) check(isRadixField(line), "only an & number overflows");
  if (result.value) {
    check(!hasSeparator(line), "one number is one field: no comma or colon");
    check(holdsInSingle(*result.value), "the number is rounded to a single");
  }
  if (isRadixField(line)) return;
  const std::optional<double> expected = decimalFieldValue(line);
  check(result.value.has_value() == expected.has_value(),
        "a number is accepted exactly by the rules");
  if (expected) check(*result.value == *expected, "the number is parseNumberAs's");
}

// The rules for a text field: nothing when it is not accepted as the line's one field.
std::optional<std::string> lastTextField(std::string_view field) {
  const std::size_t start = field.find_first_not_of(' ');
  if (start == std::string_view::npos || field[start] != quote) {
    if (hasSeparator(field)) return std::nullopt;
    return std::string(withoutBlanksAround(field));
  }
  const std::size_t closing = field.find(quote, start + 1);
  if (closing == std::string_view::npos) return std::nullopt;  // left to the program
  if (!withoutBlanksAround(field.substr(closing + 1)).empty()) return std::nullopt;
  return std::string(field.substr(start + 1, closing - start - 1));
}

bool hasUnclosedQuote(std::string_view field) {
  const std::size_t start = field.find_first_not_of(' ');
  return start != std::string_view::npos && field[start] == quote &&
         field.find(quote, start + 1) == std::string_view::npos;
}

void checkTextAnswer(std::string_view typed, std::string_view line) {
  const auto result = answer([&] { return textAnswer(typed); });
  check(!result.overflow, "a text answer raises nothing");
  if (hasUnclosedQuote(line)) return;
  const std::optional<std::string> expected = lastTextField(line);
  check(result.value.has_value() == expected.has_value(),
        "a text is accepted exactly by the rules");
  if (expected) check(*result.value == *expected, "the text is the field the rules cut");
}

}  // namespace
}  // namespace pasken::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pasken::fuzz;
  const std::string_view typed(reinterpret_cast<const char*>(data), size);
  const std::string line = halfWidthLine(typed);
  checkNumberAnswer(typed, line);
  checkTextAnswer(typed, line);
  return 0;
}
