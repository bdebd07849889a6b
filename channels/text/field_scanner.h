// Cuts the line typed as the answer to a question into its fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pasken {

// Takes the field at the start of a typed line, blanks before it skipped; it stops at the
// comma or colon that ends it (or at the end of the line), and atEnd tells whether anything
// follows. Nothing means the field is malformed.
class FieldScanner {
 public:
  explicit FieldScanner(std::string_view line) : line_(line) {}

  // A text field: quoted ('"a, b"', only blanks after the closing quote) or running to the
  // separator with its trailing blanks removed; may be empty.
  std::optional<std::string> textField();
  // A numeric field without its surrounding blanks: never empty, never quoted, no blank
  // inside ('1 2' is malformed).
  std::optional<std::string> numericField();
  bool atEnd() const { return position_ == line_.size(); }

 private:
  void skipBlanks();
  bool atSeparatorOrEnd() const;
  std::string_view restOfField();

  std::string_view line_;
  std::size_t position_ = 0;
};

}  // namespace pasken
