// The cache of fetched element data: for each address, the last element data that it gave
// (ADDRESS-NAME.data, the bytes as they came) and what the server said of them
// (ADDRESS-NAME.http: the address, ETag and Last-Modified, for the next conditional request).
// The data file's time is when the source last gave or confirmed the data.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace pasken::predict {

struct CachedData {
  std::filesystem::path file;  // the data file
  std::string bytes;
  std::string entityTag;
  std::string lastModified;
  std::int64_t confirmedAt = 0;  // seconds since 1970-01-01 00:00:00 UTC
};

class ElementCache {
 public:
  explicit ElementCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The data kept for `address`, or nothing. Raises a no-input error when a kept file cannot
  // be read.
  std::optional<CachedData> find(const std::string& address) const;

  // Keeps `bytes` as the data of `address`, given at `now`, with the server's validators.
  // Raises an I/O error when they cannot be kept; what was kept before stays then.
  void store(const std::string& address, const std::string& bytes, const std::string& entityTag,
             const std::string& lastModified, std::int64_t now) const;

  // Records that the source confirmed the kept data of `address` at `now` (a 304).
  void confirm(const std::string& address, std::int64_t now) const;

  // The data file of `address`: a readable part of the address and a hash of all of it.
  std::filesystem::path dataFile(const std::string& address) const;

 private:
  std::filesystem::path validatorsFile(const std::string& address) const;

  std::filesystem::path folder_;
};

}  // namespace pasken::predict
