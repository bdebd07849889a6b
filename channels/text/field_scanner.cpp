/*
 * Reads one field from the current position of a line, as text or as the characters of a number.
 * Both readers skip leading blanks and, on success, leave position_ on the separator or at the
 * end; the separator itself is not consumed.
 */
#include "channels/text/field_scanner.h"

namespace pasken {

namespace {

constexpr char blank = ' ';
constexpr char quote = '"';

bool isSeparator(char byte) { return byte == ',' || byte == ':'; }

std::string_view withoutTrailingBlanks(std::string_view text) {
  std::size_t end = text.find_last_not_of(blank);
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

}  // namespace

void FieldScanner::skipBlanks() {
  while (position_ < line_.size() && line_[position_] == blank) ++position_;
}

bool FieldScanner::atSeparatorOrEnd() const { return atEnd() || isSeparator(line_[position_]); }

std::string_view FieldScanner::restOfField() {
  std::size_t begin = position_;
  while (!atSeparatorOrEnd()) ++position_;
  return line_.substr(begin, position_ - begin);
}

std::optional<std::string> FieldScanner::textField() {
  skipBlanks();
  if (atEnd() || line_[position_] != quote)
    return std::string(withoutTrailingBlanks(restOfField()));
  std::size_t begin = position_ + 1;
  std::size_t closing = line_.find(quote, begin);
  if (closing == std::string_view::npos) {  // unclosed: the text runs to the end of the line
    position_ = line_.size();
    return std::string(line_.substr(begin));
  }
  position_ = closing + 1;
  skipBlanks();
  // Anything but blanks after the closing quote makes the field malformed, as in '"a" b'.
  // Separators and blanks inside the quotes are kept.
  if (!atSeparatorOrEnd()) return std::nullopt;
  return std::string(line_.substr(begin, closing - begin));
}

std::optional<std::string> FieldScanner::numericField() {
  skipBlanks();
  if (!atEnd() && line_[position_] == quote) return std::nullopt;
  std::string_view field = withoutTrailingBlanks(restOfField());
  // Trailing blanks are already gone, so a blank found here lies between characters: "12 " passes
  // as "12".
  if (field.empty() || field.find(blank) != std::string_view::npos) return std::nullopt;
  return std::string(field);
}

}  // namespace pasken
