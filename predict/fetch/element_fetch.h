// Element data fetched from the sources that publish it, politely: each address is asked at
// most once every two hours (sources block clients that ask more often), with the cache's
// validators so that unchanged data is not sent again; only an answer that is element data
// replaces the cache; when the source fails, the cache serves, with a warning that says how
// old its data are.
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "predict/propagator/orbital_elements.h"

namespace pasken::predict {

// The least time between two requests for the same address.
inline constexpr std::int64_t fetchIntervalSeconds = 2 * 3600;

struct FetchSettings {
  std::filesystem::path cacheFolder;
  int timeoutSeconds = 30;
  std::int64_t now = 0;  // seconds since 1970-01-01 00:00:00 UTC
};

// The element sets that `address` gives, or that it gave before when it fails now (said on
// `errors`, with the age of the data used). Raises an unavailable error when the source fails
// and the cache holds nothing of it.
std::vector<OrbitalElements> fetchElementSets(const std::string& address,
                                              const FetchSettings& settings, std::ostream& errors);

// "25 minutes", "3 hours", "2 days 5 hours": how long ago a time `seconds` back was.
std::string describeAge(std::int64_t seconds);

// The User-Agent of every request: Pasken and its version.
std::string fetchUserAgent();

}  // namespace pasken::predict
