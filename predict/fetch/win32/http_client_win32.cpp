// The HTTP client of Windows: WinHTTP, a DLL of Windows itself, so that pasken-report.exe
// needs no DLL beside it.
#include <windows.h>

#include <winhttp.h>

#include <memory>

#include "predict/errors/report_error.h"
#include "predict/fetch/http_client.h"

namespace pasken::predict {

namespace {

// HINTERNET is a void pointer, so a unique_ptr<void> can own each WinHTTP handle and close it on a
// throw.
struct InternetHandleDeleter {
  void operator()(void* handle) const { WinHttpCloseHandle(handle); }
};
using InternetHandle = std::unique_ptr<void, InternetHandleDeleter>;

// The first call has no buffer and returns the length needed, the second fills the string. The
// length is passed in, so no terminator is counted. Empty text returns early because the
// conversion treats a length of 0 as an error.
std::wstring wideOf(const std::string& text) {
  if (text.empty()) return L"";
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

// The same two passes in the other direction, with the size in UTF-8 bytes.
std::string narrowOf(const std::wstring& wide) {
  if (wide.empty()) return "";
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size,
                      nullptr, nullptr);
  return text;
}

// Raises each WinHTTP error as unavailable, one of the two statuses on which SourceFetch falls
// back on the cache. Codes without words of their own are given by number.
[[noreturn]] void failure(DWORD error) {
  std::string why;
  switch (error) {
    case ERROR_WINHTTP_TIMEOUT:
      why = "the server does not answer (timed out)";
      break;
    case ERROR_WINHTTP_NAME_NOT_RESOLVED:
      why = "the server's name does not resolve";
      break;
    case ERROR_WINHTTP_CANNOT_CONNECT:
      why = "cannot connect to the server";
      break;
    case ERROR_WINHTTP_CONNECTION_ERROR:
      why = "the connection to the server was lost";
      break;
    case ERROR_WINHTTP_REDIRECT_FAILED:
      why = "more than " + std::to_string(mostRedirects) + " redirects (a redirect loop?)";
      break;
    case ERROR_WINHTTP_SECURE_FAILURE:
      why = "the server's certificate is not trusted";
      break;
    case ERROR_WINHTTP_UNRECOGNIZED_SCHEME:
    case ERROR_WINHTTP_INVALID_URL:
      why = "not an address WinHTTP can fetch";
      break;
    default:
      why = "WinHTTP error " + std::to_string(error);
  }
  throw ReportError(ExitStatus::unavailable, why);
}

// Wrapped directly around the call that makes the handle, so that GetLastError is read before
// another call can change it.
template <typename Handle>
Handle checked(Handle handle) {
  if (!handle) failure(GetLastError());
  return handle;
}

void check(BOOL done) {
  if (!done) failure(GetLastError());
}

// A header of the answer as text, or empty when it has none.
std::string headerOf(HINTERNET request, DWORD query) {
  // This call is meant to fail: without a buffer it sets `size` to the bytes needed, terminator
  // included, and leaves ERROR_INSUFFICIENT_BUFFER. A missing header leaves another error.
  DWORD size = 0;
  WinHttpQueryHeaders(request, query, WINHTTP_HEADER_NAME_BY_INDEX, WINHTTP_NO_OUTPUT_BUFFER, &size,
                      WINHTTP_NO_HEADER_INDEX);
  if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || size == 0) return "";
  std::wstring value(size / sizeof(wchar_t), L'\0');
  if (!WinHttpQueryHeaders(request, query, WINHTTP_HEADER_NAME_BY_INDEX, value.data(), &size,
                           WINHTTP_NO_HEADER_INDEX))
    return "";
  // On success `size` is in bytes without the terminator: a value of 5 characters needed 12 bytes,
  // a string of 6, and is now cut to 10 bytes, 5 characters.
  value.resize(size / sizeof(wchar_t));
  return narrowOf(value);
}

// Reads piece by piece until WinHTTP reports 0 bytes available, which is the end of the body.
std::string bodyOf(HINTERNET request) {
  std::string body;
  for (;;) {
    DWORD available = 0;
    check(WinHttpQueryDataAvailable(request, &available));
    if (available == 0) return body;
    // Checked before the string grows, so the body held never exceeds largestBody.
    if (static_cast<long long>(body.size() + available) > largestBody) {
      throw ReportError(
          ExitStatus::unavailable,
          "the answer is larger than " + std::to_string(largestBody / 1024 / 1024) + " MiB");
    }
    const std::size_t start = body.size();
    body.resize(start + available);
    DWORD read = 0;
    check(WinHttpReadData(request, body.data() + start, available, &read));
    // A read may give fewer bytes than were available; the unused tail is cut off so that the next
    // piece joins on directly.
    body.resize(start + read);
  }
}

}  // namespace

HttpResponse httpGet(const HttpRequest& request) {
  // Must outlive `parts`, whose pointers lead into this string.
  std::wstring address = wideOf(request.address);
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof parts;
  parts.dwHostNameLength = static_cast<DWORD>(-1);
  parts.dwUrlPathLength = static_cast<DWORD>(-1);
  parts.dwExtraInfoLength = static_cast<DWORD>(-1);
  check(WinHttpCrackUrl(address.c_str(), 0, 0, &parts));
  const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
  const std::wstring path = std::wstring(parts.lpszUrlPath, parts.dwUrlPathLength) +
                            std::wstring(parts.lpszExtraInfo, parts.dwExtraInfoLength);

  // The session, connection and request handles are closed in the reverse of this order, each
  // child before its parent.
  const InternetHandle session(
      checked(WinHttpOpen(wideOf(request.userAgent).c_str(), WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
                          WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0)));
  // WinHTTP counts in milliseconds: 30 seconds are 30000. The four limits are for resolving,
  // connecting, sending and receiving, each on its own, so a whole request may take longer.
  const int milliseconds = request.timeoutSeconds * 1000;
  check(WinHttpSetTimeouts(session.get(), milliseconds, milliseconds, milliseconds, milliseconds));
  // Set on the session before the request is opened, because the handles made from it inherit its
  // options.
  DWORD redirects = mostRedirects;
  WinHttpSetOption(session.get(), WINHTTP_OPTION_MAX_HTTP_AUTOMATIC_REDIRECTS, &redirects,
                   sizeof redirects);
  // Compressed answers where this Windows decodes them; older ones ask for them plain.
  DWORD decompression = WINHTTP_DECOMPRESSION_FLAG_ALL;
  WinHttpSetOption(session.get(), WINHTTP_OPTION_DECOMPRESSION, &decompression,
                   sizeof decompression);

  const InternetHandle connection(
      checked(WinHttpConnect(session.get(), host.c_str(), parts.nPort, 0)));
  // The scheme does not choose TLS by itself; WINHTTP_FLAG_SECURE does. The port comes from
  // `parts`, which holds the scheme's default when the address names none.
  const InternetHandle handle(checked(
      WinHttpOpenRequest(connection.get(), L"GET", path.c_str(), nullptr, WINHTTP_NO_REFERER,
                         WINHTTP_DEFAULT_ACCEPT_TYPES,
                         parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0)));
  // Each header line ends in CR LF, which separates it from the next one.
  std::wstring headers;
  if (!request.entityTag.empty())
    headers += L"If-None-Match: " + wideOf(request.entityTag) + L"\r\n";
  if (!request.lastModified.empty())
    headers += L"If-Modified-Since: " + wideOf(request.lastModified) + L"\r\n";
  // The length of -1 makes WinHTTP measure the null-terminated headers itself.
  check(WinHttpSendRequest(
      handle.get(), headers.empty() ? WINHTTP_NO_ADDITIONAL_HEADERS : headers.c_str(),
      headers.empty() ? 0 : static_cast<DWORD>(-1L), WINHTTP_NO_REQUEST_DATA, 0, 0, 0));
  // Waits for the answer's headers, so it has to come before the queries below.
  check(WinHttpReceiveResponse(handle.get(), nullptr));

  HttpResponse response;
  DWORD status = 0;
  DWORD size = sizeof status;
  // With the NUMBER flag the status is written as a DWORD instead of text. A 304 or 404 is no
  // failure here and goes back to the caller.
  check(WinHttpQueryHeaders(handle.get(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                            WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX));
  response.status = static_cast<int>(status);
  response.entityTag = headerOf(handle.get(), WINHTTP_QUERY_ETAG);
  response.lastModified = headerOf(handle.get(), WINHTTP_QUERY_LAST_MODIFIED);
  response.contentType = headerOf(handle.get(), WINHTTP_QUERY_CONTENT_TYPE);
  response.body = bodyOf(handle.get());
  return response;
}

}  // namespace pasken::predict
