#include "predict/fetch/element_cache.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "predict/errors/report_error.h"
#include "predict/fetch/cache_storage.h"
#include "predict/inputs/input_text.h"

namespace pasken::predict {

namespace {

namespace fs = std::filesystem;

// FNV-1a, 64 bits: names the file of an address, so that two addresses alike in their
// readable part still have files of their own.
std::uint64_t hashOf(const std::string& text) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

// The address without its scheme, in letters, digits and a few marks that every file system
// takes, at most 80 of them.
std::string readablePartOf(const std::string& address) {
  const auto scheme = address.find("://");
  std::string part;
  for (std::size_t n = scheme == std::string::npos ? 0 : scheme + 3;
       n < address.size() && part.size() < 80; ++n) {
    const char c = address[n];
    const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '.' || c == '-' || c == '=';
    part += kept ? c : '_';
  }
  return part;
}

fs::file_time_type fileTimeOf(std::int64_t seconds) {
  return std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(seconds)));
}

std::int64_t secondsOf(fs::file_time_type time) {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::file_clock::to_sys(time).time_since_epoch())
      .count();
}

void setFileTime(const fs::path& file, std::int64_t seconds) {
  std::error_code error;
  fs::last_write_time(file, fileTimeOf(seconds), error);
  if (error) {
    throw ReportError(ExitStatus::ioError,
                      "cannot set the time of " + file.string() + ": " + error.message());
  }
}

// The bytes of a kept file, opened by its path as the system names it (on Windows, a user's
// folder whose name the ANSI code page cannot spell).
std::string bytesOf(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  if (!stream || stream.bad()) {
    throw ReportError(ExitStatus::noInput, "cannot read the cached " + file.string());
  }
  return bytes.str();
}

// The value of the line "NAME: VALUE" of a validators file, or empty.
std::string fieldOf(const std::string& text, const std::string& name) {
  for (std::string_view line : linesOf(text)) {
    if (line.starts_with(name + ": ")) return std::string(line.substr(name.size() + 2));
  }
  return "";
}

// A header value as it may stand on one line of the validators file.
std::string oneLine(const std::string& value) {
  return value.find_first_of("\r\n") == std::string::npos ? value : "";
}

}  // namespace

fs::path ElementCache::dataFile(const std::string& address) const {
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(hashOf(address)));
  return folder_ / (readablePartOf(address) + "-" + hash + ".data");
}

fs::path ElementCache::validatorsFile(const std::string& address) const {
  fs::path file = dataFile(address);
  file.replace_extension(".http");
  return file;
}

std::optional<CachedData> ElementCache::find(const std::string& address) const {
  CachedData data;
  data.file = dataFile(address);
  std::error_code error;
  const fs::file_time_type time = fs::last_write_time(data.file, error);
  if (error) return std::nullopt;
  data.confirmedAt = secondsOf(time);
  data.bytes = bytesOf(data.file);
  // The validators go with the data only when they are of this address; without them the next
  // request is an unconditional one.
  const fs::path validators = validatorsFile(address);
  if (fs::exists(validators, error)) {
    const std::string text = bytesOf(validators);
    if (fieldOf(text, "Address") == address) {
      data.entityTag = fieldOf(text, "ETag");
      data.lastModified = fieldOf(text, "Last-Modified");
    }
  }
  return data;
}

void ElementCache::store(const std::string& address, const std::string& bytes,
                         const std::string& entityTag, const std::string& lastModified,
                         std::int64_t now) const {
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) {
    throw ReportError(ExitStatus::ioError,
                      "cannot make the cache folder " + folder_.string() + ": " + error.message());
  }
  // The data first: new data with the old validators costs one full answer at the next
  // request, old data with new validators would keep the old data for good.
  const fs::path data = dataFile(address);
  replaceCacheFile(data, bytes);
  setFileTime(data, now);
  replaceCacheFile(validatorsFile(address), "Address: " + address +
                                                "\nETag: " + oneLine(entityTag) +
                                                "\nLast-Modified: " + oneLine(lastModified) + "\n");
}

void ElementCache::confirm(const std::string& address, std::int64_t now) const {
  setFileTime(dataFile(address), now);
}

}  // namespace pasken::predict
