// The HTTP client of Linux: libcurl.
#include <curl/curl.h>

#include <memory>

#include "predict/errors/report_error.h"
#include "predict/fetch/http_client.h"

namespace pasken::predict {

namespace {

// Lets a unique_ptr own the handle, so that each throw in httpGet still cleans it up.
struct EasyHandleDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct HeaderListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// libcurl's global state, set up once before the first handle and never torn down: the
// process ends soon after its one fetch.
void initializeLibcurlOnce() {
  // The initializer of a static runs once, even when threads meet here. Its result is kept, so
  // after a failed start each later call raises the same error.
  static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (initialized != CURLE_OK) {
    throw ReportError(ExitStatus::unavailable,
                      std::string("cannot start libcurl: ") + curl_easy_strerror(initialized));
  }
}

// libcurl calls this for each piece of the body as it arrives; `body` is the string set as
// CURLOPT_WRITEDATA. A return other than the number of bytes given makes the transfer fail with
// CURLE_WRITE_ERROR, which httpGet reports as an answer that is too large.
std::size_t appendToBody(char* data, std::size_t size, std::size_t count, void* body) {
  auto& text = *static_cast<std::string*>(body);
  const std::size_t bytes = size * count;
  // A body without a Content-Length is bounded here; returning less ends the transfer.
  if (static_cast<long long>(text.size() + bytes) > largestBody) return 0;
  text.append(data, bytes);
  return bytes;
}

// The -1 asks for the last request of a redirect chain, so a redirect's own headers are not taken
// for the answer's. The value belongs to the handle; the returned string is a copy.
std::string lastHeader(CURL* handle, const char* name) {
  curl_header* header = nullptr;
  if (curl_easy_header(handle, name, 0, CURLH_HEADER, -1, &header) != CURLHE_OK) return "";
  return header->value;
}

// curl_easy_setopt is variadic and converts nothing, so `value` must already have the type that
// the option reads: long for most numbers (hence 1L and the casts), curl_off_t for the _LARGE
// ones.
void setOption(CURL* handle, CURLoption option, auto value) {
  if (curl_easy_setopt(handle, option, value) != CURLE_OK) {
    throw ReportError(ExitStatus::unavailable, "libcurl refuses an option of the request");
  }
}

}  // namespace

HttpResponse httpGet(const HttpRequest& request) {
  initializeLibcurlOnce();
  const std::unique_ptr<CURL, EasyHandleDeleter> handle(curl_easy_init());
  if (!handle) throw ReportError(ExitStatus::unavailable, "cannot start libcurl");
  CURL* curl = handle.get();
  HttpResponse response;
  char errorText[CURL_ERROR_SIZE] = "";

  // libcurl does not copy this list, so it has to live until the transfer is over.
  std::unique_ptr<curl_slist, HeaderListDeleter> headers;
  const auto addHeader = [&headers](const std::string& line) {
    curl_slist* list = curl_slist_append(headers.get(), line.c_str());
    if (list == nullptr) throw ReportError(ExitStatus::unavailable, "out of memory");
    // The append returns the head of the whole list, the same pointer as before once the list has
    // a line. Without the release, reset would free the list just extended.
    headers.release();
    headers.reset(list);
  };
  if (!request.entityTag.empty()) addHeader("If-None-Match: " + request.entityTag);
  if (!request.lastModified.empty()) addHeader("If-Modified-Since: " + request.lastModified);

  setOption(curl, CURLOPT_URL, request.address.c_str());
  setOption(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  setOption(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  setOption(curl, CURLOPT_FOLLOWLOCATION, 1L);
  setOption(curl, CURLOPT_MAXREDIRS, static_cast<long>(mostRedirects));
  setOption(curl, CURLOPT_USERAGENT, request.userAgent.c_str());
  setOption(curl, CURLOPT_HTTPHEADER, headers.get());
  // Every encoding that this libcurl decodes.
  setOption(curl, CURLOPT_ACCEPT_ENCODING, "");
  // This bounds the connecting alone. A slow answer that keeps coming may take longer in all than
  // timeoutSeconds.
  setOption(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.timeoutSeconds));
  // A server that stops sending: less than a byte a second for the whole timeout.
  setOption(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  setOption(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.timeoutSeconds));
  // Refuses an answer by its announced length; appendToBody counts the bytes that do arrive.
  setOption(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(largestBody));
  setOption(curl, CURLOPT_NOSIGNAL, 1L);
  setOption(curl, CURLOPT_ERRORBUFFER, errorText);
  setOption(curl, CURLOPT_WRITEFUNCTION, appendToBody);
  setOption(curl, CURLOPT_WRITEDATA, &response.body);

  // An HTTP error status is still CURLE_OK here: a 404 is returned with its status and body for
  // the caller to judge.
  const CURLcode result = curl_easy_perform(curl);
  if (result != CURLE_OK) {
    std::string why = errorText[0] != '\0' ? errorText : curl_easy_strerror(result);
    if (result == CURLE_OPERATION_TIMEDOUT) {
      why = "the server does not answer (timed out)";
    } else if (result == CURLE_TOO_MANY_REDIRECTS) {
      why = "more than " + std::to_string(mostRedirects) + " redirects (a redirect loop?)";
    } else if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED) {
      why = "the answer is larger than " + std::to_string(largestBody / 1024 / 1024) + " MiB";
    }
    throw ReportError(ExitStatus::unavailable, why);
  }
  // libcurl writes a long through this pointer, so the status cannot be read straight into the int
  // of the response.
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  response.entityTag = lastHeader(curl, "ETag");
  response.lastModified = lastHeader(curl, "Last-Modified");
  response.contentType = lastHeader(curl, "Content-Type");
  return response;
}

}  // namespace pasken::predict
