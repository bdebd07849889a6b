#include "predict/fetch/element_fetch.h"

#include <optional>

#include "predict/errors/report_error.h"
#include "predict/fetch/element_cache.h"
#include "predict/fetch/fetched_element_data.h"
#include "predict/fetch/http_client.h"
#include "version.h"

namespace pasken::predict {

namespace {

std::string counted(std::int64_t count, const char* unit) {
  return std::to_string(count) + " " + unit + (count == 1 ? "" : "s");
}

// The kept data of `address` if it is still element data (the readers may have changed since
// it was kept); a kept file that is not is as good as none, and is asked for again.
struct UsableCache {
  CachedData data;
  std::vector<OrbitalElements> sets;
};

std::optional<UsableCache> usableCache(const ElementCache& cache, const std::string& address) {
  std::optional<CachedData> data = cache.find(address);
  if (!data) return std::nullopt;
  try {
    std::vector<OrbitalElements> sets = readFetchedElementData(data->bytes, data->file.string());
    return UsableCache{std::move(*data), std::move(sets)};
  } catch (const ReportError&) {
    return std::nullopt;
  }
}

class SourceFetch {
 public:
  SourceFetch(const std::string& address, const FetchSettings& settings, std::ostream& errors)
      : address_(address), settings_(settings), cache_(settings.cacheFolder), errors_(errors) {}

  std::vector<OrbitalElements> sets() {
    std::optional<UsableCache> kept = usableCache(cache_, address_);
    if (kept) {
      const std::int64_t age = settings_.now - kept->data.confirmedAt;
      // A clock set back since the data came is no reason to wait.
      if (age >= 0 && age < fetchIntervalSeconds) return std::move(kept->sets);
    }
    HttpRequest request;
    request.address = address_;
    request.userAgent = fetchUserAgent();
    request.timeoutSeconds = settings_.timeoutSeconds;
    if (kept) {
      request.entityTag = kept->data.entityTag;
      request.lastModified = kept->data.lastModified;
    }
    try {
      return answered(httpGet(request), kept);
    } catch (const ReportError& failure) {
      if (failure.status() != ExitStatus::unavailable && failure.status() != ExitStatus::dataError)
        throw;
      return fallBack(failure.what(), kept);
    }
  }

 private:
  std::vector<OrbitalElements> answered(const HttpResponse& response,
                                        std::optional<UsableCache>& kept) {
    if (response.status == 304 && kept) {
      keep([&] { cache_.confirm(address_, settings_.now); });
      return std::move(kept->sets);
    }
    if (response.status != 200) {
      throw ReportError(ExitStatus::unavailable,
                        "the server answers with status " + std::to_string(response.status));
    }
    // Raises a data error, which falls back on the cache, for an answer that is not element
    // data.
    std::vector<OrbitalElements> sets = readFetchedElementData(response.body, "the answer");
    keep([&] {
      cache_.store(address_, response.body, response.entityTag, response.lastModified,
                   settings_.now);
    });
    return sets;
  }

  // A cache that cannot be written costs the next run a full request, not this report.
  template <typename Write>
  void keep(Write write) {
    try {
      write();
    } catch (const ReportError& failure) {
      errors_ << "pasken-report: warning: the fetched data is not kept: " << failure.what() << '\n';
    }
  }

  std::vector<OrbitalElements> fallBack(const std::string& why, std::optional<UsableCache>& kept) {
    if (!kept) {
      throw ReportError(ExitStatus::unavailable, "cannot fetch " + address_ + ": " + why +
                                                     "; no element data fetched before to use");
    }
    errors_ << "pasken-report: warning: cannot fetch " << address_ << ": " << why
            << "; using the element data fetched "
            << describeAge(settings_.now - kept->data.confirmedAt) << " ago\n";
    return std::move(kept->sets);
  }

  const std::string& address_;
  const FetchSettings& settings_;
  ElementCache cache_;
  std::ostream& errors_;
};

}  // namespace

std::string describeAge(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  const std::int64_t minutes = seconds / 60, hours = minutes / 60, days = hours / 24;
  if (minutes == 0) return "less than a minute";
  if (hours == 0) return counted(minutes, "minute");
  if (days == 0) return counted(hours, "hour");
  // Built by appending, for -Wrestrict at -O3.
  std::string age = counted(days, "day");
  if (hours % 24 != 0) {
    age += ' ';
    age += counted(hours % 24, "hour");
  }
  return age;
}

std::string fetchUserAgent() {
  return "Pasken/" + std::string(pasken::version) + " (pasken-report)";
}

std::vector<OrbitalElements> fetchElementSets(const std::string& address,
                                              const FetchSettings& settings, std::ostream& errors) {
  return SourceFetch(address, settings, errors).sets();
}

}  // namespace pasken::predict
