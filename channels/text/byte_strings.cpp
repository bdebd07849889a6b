/*
 * Cuts, builds, compares and joins byte strings, raising numbered errors for arguments out of
 * range. Signed counts pass through checkedCount before they become sizes, so a negative one
 * cannot turn into a huge length. The texts returned are new strings, independent of the views
 * passed in.
 */
#include "channels/text/byte_strings.h"

#include <algorithm>

#include "channels/errors/error_numbers.h"
#include "channels/errors/runtime_error.h"

namespace pasken {

namespace {

constexpr char kBlank = ' ';

std::size_t checkedCount(std::int32_t count) {
  if (count < 0) fail(error::illegalFunctionCall);
  return static_cast<std::size_t>(count);
}

}  // namespace

std::string leftPart(std::string_view text, std::int32_t count) {
  return std::string(text.substr(0, checkedCount(count)));
}

std::string rightPart(std::string_view text, std::int32_t count) {
  // Limited to the text's size, or the subtraction below would wrap around.
  const std::size_t n = std::min(checkedCount(count), text.size());
  return std::string(text.substr(text.size() - n));
}

std::string middlePart(std::string_view text, std::int32_t start, std::int32_t length) {
  if (start < 1) fail(error::illegalFunctionCall);
  const std::size_t n = checkedCount(length);
  const auto offset = static_cast<std::size_t>(start) - 1;
  // substr throws when the offset lies past the end. For "abcde", start 4 and length 10 give
  // offset 3 and "de"; start 6 gives an empty text.
  if (offset >= text.size()) return {};
  return std::string(text.substr(offset, n));
}

std::string blanks(std::int32_t count) { return std::string(checkedCount(count), kBlank); }

std::string codesToText(std::initializer_list<int> codes) {
  if (std::any_of(codes.begin(), codes.end(), [](int code) { return code < 0 || code > 255; })) {
    fail(error::illegalFunctionCall);
  }
  std::string text;
  text.reserve(codes.size());
  for (int code : codes) text += static_cast<char>(static_cast<unsigned char>(code));
  return text;
}

std::int32_t byteLength(std::string_view text) { return static_cast<std::int32_t>(text.size()); }

int compareText(std::string_view a, std::string_view b) {
  // char_traits<char> compares bytes as unsigned char, like memcmp
  const int order = a.compare(b);
  return (order > 0) - (order < 0);
}

std::size_t joinedLength(std::size_t a, std::size_t b) {
  // Compares by subtraction because a + b could overflow where size_t has 32 bits.
  if (a > longestText || b > longestText - a) fail(error::stringTooLong);
  return a + b;
}

std::string joinText(std::string_view a, std::string_view b) {
  std::string joined;
  joined.reserve(joinedLength(a.size(), b.size()));
  joined.append(a);
  joined.append(b);
  return joined;
}

}  // namespace pasken
