// The key file reader (the tracking program's .sat and .qth files) over arbitrary files. The
// target reads the text with its own reading of the rules: each line, without blanks at
// either end, is empty, a comment ('#'), a group ("[...]") or KEY=value with a key; any other
// line is a data error naming the file and that line. The first line of a key gives its value
// and its location; a key that no line has is a data error naming the file. Line ends in CR LF
// change nothing.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "predict/errors/report_error.h"
#include "predict/inputs/key_file.h"

namespace pasken::fuzz {
namespace {

const std::string fileName = "station.qth";

struct ModelEntry {
  std::string key;
  std::string value;
  std::size_t line;
};

// What the rules give: the entries in order, or the line (from 1) that is none of the kinds.
struct ModelReading {
  std::vector<ModelEntry> entries;
  std::optional<std::size_t> badLine;
};

std::string_view withoutBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r')) {
    text.remove_prefix(1);
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

ModelReading modelReading(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  ModelReading reading;
  std::size_t number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t newline = text.find('\n');
    const std::string_view line = withoutBlanks(text.substr(0, newline));
    text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
    if (line.empty() || line.front() == '#') continue;
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') continue;
    const std::size_t equals = line.find('=');
    const std::string_view key = equals == std::string_view::npos
                                     ? std::string_view()
                                     : withoutBlanks(line.substr(0, equals));
    if (key.empty()) {
      reading.badLine = number;
      return reading;
    }
    reading.entries.push_back(
        {std::string(key), std::string(withoutBlanks(line.substr(equals + 1))), number});
  }
  return reading;
}

std::optional<predict::KeyFile> parsed(std::string_view text, std::string* message) {
  try {
    return predict::KeyFile::parse(text, fileName);
  } catch (const predict::ReportError& error) {
    check(error.status() == predict::ExitStatus::dataError, "a bad line is a data error");
    *message = error.what();
    return std::nullopt;
  }
}

const ModelEntry* firstOf(const ModelReading& model, std::string_view key) {
  for (const ModelEntry& entry : model.entries) {
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

// Every key of the model reads as its first line gives it; a key no line has is refused.
void checkValues(const predict::KeyFile& file, const ModelReading& model) {
  for (const ModelEntry& entry : model.entries) {
    const ModelEntry* first = firstOf(model, entry.key);
    check(file.value(entry.key) == first->value, "a key's value is its first line's");
    check(file.where(entry.key) == fileName + ":" + std::to_string(first->line),
          "a key's location is its first line");
  }
  const std::string absent = "NO SUCH KEY";
  if (firstOf(model, absent) != nullptr) return;
  try {
    file.value(absent);
    check(false, "a key no line has is refused");
  } catch (const predict::ReportError& error) {
    check(error.status() == predict::ExitStatus::dataError &&
              std::string_view(error.what()).starts_with(fileName + ": "),
          "a missing key is a data error naming the file");
  }
  check(file.where(absent) == fileName, "a missing key's location is the file");
}

std::string withCrLf(std::string_view text) {
  std::string result;
  for (char c : text) {
    if (c == '\n') result.push_back('\r');
    result.push_back(c);
  }
  return result;
}

void checkReading(std::string_view text, const ModelReading& model) {
  std::string message;
  const std::optional<predict::KeyFile> file = parsed(text, &message);
  if (model.badLine) {
    check(!file.has_value(), "a line that is none of the kinds is refused");
    check(message.starts_with(fileName + ":" + std::to_string(*model.badLine) + ": "),
          "the refusal names the file and the first bad line");
    return;
  }
  check(file.has_value(), "a file of good lines is read");
  checkValues(*file, model);
}

}  // namespace
}  // namespace pasken::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pasken::fuzz;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ModelReading model = modelReading(text);
  checkReading(text, model);
  if (text.find('\r') == std::string_view::npos) checkReading(withCrLf(text), model);
  return 0;
}
