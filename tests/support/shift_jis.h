// The test-side conversion from UTF-8 to Shift_JIS (CP932), through the system's own converter
// (glibc's iconv; the Win32 code page functions on Windows) rather than the program's code page
// layer, so that expected bytes can be written as readable text.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace pasken::test {

#ifdef _WIN32

inline std::wstring wideOf(std::string_view text, UINT codePage) {
  if (text.empty()) return {};
  const int size = int(text.size());
  const int length =
      MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
  if (length == 0) throw std::runtime_error("MultiByteToWideChar: " + std::string(text));
  std::wstring wide(std::size_t(length), L'\0');
  MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), length);
  return wide;
}

inline std::string cp932Of(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int size = int(wide.size());
  BOOL lossy = FALSE;
  const int length = WideCharToMultiByte(932, 0, wide.data(), size, nullptr, 0, nullptr, &lossy);
  std::string bytes(std::size_t(length), '\0');
  WideCharToMultiByte(932, 0, wide.data(), size, bytes.data(), length, nullptr, &lossy);
  if (length == 0 || lossy) throw std::runtime_error("WideCharToMultiByte");
  return bytes;
}

inline std::string sjis(std::string_view utf8) { return cp932Of(wideOf(utf8, CP_UTF8)); }

#else

inline std::string convertText(std::string_view text, const char* from, const char* to) {
  iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open");
  std::string in(text);
  std::string out(in.size() * 4 + 4, '\0');
  char* inPointer = in.data();
  std::size_t inLeft = in.size();
  char* outPointer = out.data();
  std::size_t outLeft = out.size();
  const std::size_t result = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
  iconv_close(converter);
  if (result == static_cast<std::size_t>(-1)) throw std::runtime_error("iconv: " + in);
  out.resize(out.size() - outLeft);
  return out;
}

inline std::string sjis(std::string_view utf8) { return convertText(utf8, "UTF-8", "CP932"); }

#endif

}  // namespace pasken::test
