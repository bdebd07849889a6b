// One HTTP GET as the fetch of element data makes it, by the platform's client (libcurl on
// Linux, WinHTTP on Windows): HTTPS or HTTP, redirects followed up to a bound, a timeout, a
// conditional request when the cache holds an earlier answer.
#pragma once

#include <string>

namespace pasken::predict {

struct HttpRequest {
  std::string address;       // an http:// or https:// URL
  std::string userAgent;     // names Pasken and its version
  std::string entityTag;     // sent as If-None-Match unless empty
  std::string lastModified;  // sent as If-Modified-Since unless empty
  int timeoutSeconds = 30;   // to connect, and the longest wait for the next bytes
};

struct HttpResponse {
  int status = 0;            // of the last answer, after the redirects
  std::string body;          // decoded when it came compressed
  std::string entityTag;     // its ETag, or empty
  std::string lastModified;  // its Last-Modified, or empty
  std::string contentType;   // its Content-Type, or empty
};

// Redirects followed before a request fails as a redirect loop.
inline constexpr int mostRedirects = 5;

// The largest body taken: the biggest published groups are a few megabytes.
inline constexpr long long largestBody = 64LL * 1024 * 1024;

// Asks for `request.address` and returns the last answer, whatever its status. Raises an
// unavailable error (report_error.h) saying why when no answer came: the name does not
// resolve, the connection fails or times out, too many redirects, a body over largestBody.
HttpResponse httpGet(const HttpRequest& request);

}  // namespace pasken::predict
