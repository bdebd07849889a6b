/*
 * Converts text between code pages by way of UTF-16, calling the Win32 function twice for each
 * step: once to measure, once to fill a string of exactly that length.
 */
#include "tests/support/win32/wide_text.h"

#include <windows.h>

#include <stdexcept>

#include "tests/support/shift_jis.h"

namespace pasken::test {

std::wstring wideOf(std::string_view text, unsigned codePage) {
  // The Win32 call fails on a size of 0, so empty text would otherwise throw below.
  if (text.empty()) return {};
  const int size = int(text.size());
  const int length =
      MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
  if (length == 0) throw std::runtime_error("MultiByteToWideChar: " + std::string(text));
  std::wstring wide(std::size_t(length), L'\0');
  MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), length);
  return wide;
}

namespace {

std::string cp932Of(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int size = int(wide.size());
  BOOL lossy = FALSE;
  const int length = WideCharToMultiByte(932, 0, wide.data(), size, nullptr, 0, nullptr, &lossy);
  std::string bytes(std::size_t(length), '\0');
  WideCharToMultiByte(932, 0, wide.data(), size, bytes.data(), length, nullptr, &lossy);
  // `lossy` is set when a character without a place in 932 was replaced by the default character.
  if (length == 0 || lossy) throw std::runtime_error("WideCharToMultiByte");
  return bytes;
}

}  // namespace

// "あ" goes from three UTF-8 bytes to one UTF-16 unit to the two bytes 82 A0.
std::string sjis(std::string_view utf8) { return cp932Of(wideOf(utf8, CP_UTF8)); }

std::string utf8Of(std::string_view cp932) {
  const std::wstring wide = wideOf(cp932, 932);
  if (wide.empty()) return {};
  const int size = int(wide.size());
  // For CP_UTF8 the last two arguments must be null, or the call fails.
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string bytes(std::size_t(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, bytes.data(), length, nullptr, nullptr);
  return bytes;
}

}  // namespace pasken::test
