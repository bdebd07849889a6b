/*
 * Reads KEY=value text into a list of entries that keep their line numbers, so that callers can
 * name the place of a bad value. Lookups go through find(), which compares keys exactly, letter
 * case included.
 */
#include "predict/inputs/key_file.h"

#include "predict/errors/report_error.h"
#include "predict/inputs/input_text.h"

namespace pasken::predict {

KeyFile KeyFile::read(const std::string& path) { return parse(readInputFile(path), path); }

KeyFile KeyFile::parse(std::string_view text, const std::string& fileName) {
  KeyFile file;
  file.fileName_ = fileName;
  const std::vector<std::string_view> lines = linesOf(text);
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const std::string_view line = trimmed(lines[index]);
    if (line.empty() || line.front() == '#') continue;
    // Group lines are skipped and not recorded, so keys of all groups share one list.
    if (line.front() == '[' && line.back() == ']') continue;
    const auto equals = line.find('=');
    // The key may not be empty, but the value may.
    if (equals == std::string_view::npos || trimmed(line.substr(0, equals)).empty()) {
      throw ReportError(ExitStatus::dataError, fileName + ":" + std::to_string(index + 1) +
                                                   ": neither a [group] nor a KEY=value line");
    }
    // The first equals sign divides the line: "A=b=c" gives the key "A" and the value "b=c".
    file.entries_.push_back({std::string(trimmed(line.substr(0, equals))),
                             std::string(trimmed(line.substr(equals + 1))), index + 1});
  }
  return file;
}

const KeyFile::Entry* KeyFile::find(std::string_view key) const {
  // Entries stand in the order of the file, so the first of several equal keys counts.
  for (const Entry& entry : entries_) {
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

std::string KeyFile::value(std::string_view key) const {
  const Entry* entry = find(key);
  if (entry == nullptr) {
    throw ReportError(ExitStatus::dataError, fileName_ + ": no " + std::string(key) + "= line");
  }
  return entry->value;
}

std::string KeyFile::where(std::string_view key) const {
  const Entry* entry = find(key);
  // A missing key is no error here, unlike in value(): the file's name alone is returned.
  return entry == nullptr ? fileName_ : fileName_ + ":" + std::to_string(entry->line);
}

}  // namespace pasken::predict
