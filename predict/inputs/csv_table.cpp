/*
 * Cuts comma-separated text into rows in one forward pass. csvRowsOf drops a UTF-8 byte-order mark
 * and starts a CsvScanner, whose methods share one position and one line counter. For each row,
 * fieldsOfRow() takes a field and then a comma or a line end, until the line end closes the row.
 */
#include "predict/inputs/csv_table.h"

#include "predict/errors/report_error.h"

namespace pasken::predict {

namespace {

class CsvScanner {
 public:
  CsvScanner(std::string_view text, const std::string& fileName)
      : text_(text), fileName_(fileName) {}

  std::vector<CsvRow> rows() {
    std::vector<CsvRow> rows;
    while (position_ < text_.size()) {
      CsvRow row{line_, {}};
      // Must be asked before fieldsOfRow() moves the position. An empty line and a line holding
      // just "" both give one empty field, and only the first is to be left out.
      const bool emptyLine = atLineEnd();
      row.fields = fieldsOfRow();
      if (!emptyLine) rows.push_back(std::move(row));
    }
    return rows;
  }

 private:
  bool atLineEnd() const {
    return position_ == text_.size() || text_[position_] == '\n' ||
           text_.substr(position_).starts_with("\r\n");
  }

  // Takes the line end at the position, if there is one.
  bool takeLineEnd() {
    if (position_ == text_.size()) return true;
    if (text_[position_] == '\n') {
      ++position_;
    } else if (text_.substr(position_).starts_with("\r\n")) {
      position_ += 2;
    } else {
      return false;
    }
    ++line_;
    return true;
  }

  std::vector<std::string> fieldsOfRow() {
    std::vector<std::string> fields;
    for (;;) {
      fields.push_back(position_ < text_.size() && text_[position_] == '"' ? quotedField()
                                                                           : plainField());
      if (takeLineEnd()) return fields;
      // Both field readers stop only at a comma or a line end, so this can be nothing else. After
      // a last comma one more, empty field is read: "a," gives two.
      ++position_;  // the comma
    }
  }

  std::string plainField() {
    const std::size_t start = position_;
    while (!atLineEnd() && text_[position_] != ',') ++position_;
    return std::string(text_.substr(start, position_ - start));
  }

  std::string quotedField() {
    // An unclosed field runs to the end of the text, so the line of its opening quote is the
    // useful one to report.
    const std::size_t startLine = line_;
    ++position_;
    std::string field;
    for (;;) {
      if (position_ == text_.size()) {
        fail(startLine, "a quoted field is not closed");
      }
      const char c = text_[position_++];
      if (c == '"') {
        if (position_ < text_.size() && text_[position_] == '"') {
          field.push_back('"');
          ++position_;
          continue;
        }
        break;
      }
      // takeLineEnd() does not see line ends inside quotes, so they are counted here.
      if (c == '\n') ++line_;
      field.push_back(c);
    }
    if (!atLineEnd() && text_[position_] != ',') {
      fail(line_, "a quoted field is followed by more than a comma");
    }
    return field;
  }

  [[noreturn]] void fail(std::size_t line, const std::string& message) const {
    throw ReportError(ExitStatus::dataError,
                      fileName_ + ":" + std::to_string(line) + ": " + message);
  }

  std::string_view text_;
  const std::string& fileName_;
  std::size_t position_ = 0;
  std::size_t line_ = 1;
};

}  // namespace

std::vector<CsvRow> csvRowsOf(std::string_view text, const std::string& fileName) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return CsvScanner(text, fileName).rows();
}

}  // namespace pasken::predict
