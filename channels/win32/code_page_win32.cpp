// Shift_JIS (code page 932) to and from UTF-8 and the system's ANSI code page, through the
// system's own conversion tables. On Windows the "terminal" is the program's window and its
// message box, which take text in the ANSI code page.
#include <windows.h>

#include "channels/code_page.h"

namespace pasken {

namespace {

constexpr UINT shiftJis = 932;

// One character of `cp932` starting at `at`: a lead byte takes the byte after it, if any.
std::size_t characterLength(std::string_view cp932, std::size_t at) {
  bool lead = IsDBCSLeadByteEx(shiftJis, static_cast<BYTE>(cp932[at]));
  return lead && at + 1 < cp932.size() ? 2 : 1;
}

std::wstring wideOf(UINT codePage, std::string_view bytes, DWORD flags) {
  if (bytes.empty()) return {};
  int length = MultiByteToWideChar(codePage, flags, bytes.data(), static_cast<int>(bytes.size()),
                                   nullptr, 0);
  std::wstring wide(length, L'\0');
  MultiByteToWideChar(codePage, flags, bytes.data(), static_cast<int>(bytes.size()), wide.data(),
                      length);
  return wide;
}

// Characters that `codePage` cannot show become '?', never a look-alike.
std::string bytesOf(UINT codePage, std::wstring_view wide) {
  if (wide.empty()) return {};
  bool exact = codePage != CP_UTF8;
  DWORD flags = exact ? WC_NO_BEST_FIT_CHARS : 0;
  const char* unknown = exact ? "?" : nullptr;
  int size = WideCharToMultiByte(codePage, flags, wide.data(), static_cast<int>(wide.size()),
                                 nullptr, 0, unknown, nullptr);
  std::string bytes(size, '\0');
  WideCharToMultiByte(codePage, flags, wide.data(), static_cast<int>(wide.size()), bytes.data(),
                      size, unknown, nullptr);
  return bytes;
}

// Converted a character at a time, so that a byte without a character becomes one '?' and
// does not take the byte after it along.
std::wstring wideOfCp932(std::string_view cp932) {
  std::wstring wide;
  for (std::size_t at = 0; at < cp932.size();) {
    std::size_t length = characterLength(cp932, at);
    std::wstring character = wideOf(shiftJis, cp932.substr(at, length), MB_ERR_INVALID_CHARS);
    if (character.empty()) {
      wide += L'?';
      at += 1;
    } else {
      wide += character;
      at += length;
    }
  }
  return wide;
}

// Shift_JIS has no character outside the basic plane: each such character, a surrogate pair
// in UTF-16, becomes one '?' rather than one for each half.
std::wstring basicPlaneOnly(std::wstring wide) {
  std::wstring basic;
  for (std::size_t at = 0; at < wide.size(); ++at) {
    bool pair = IS_HIGH_SURROGATE(wide[at]) && at + 1 < wide.size() &&
                IS_LOW_SURROGATE(wide[at + 1]);
    basic += pair ? L'?' : wide[at];
    if (pair) ++at;
  }
  return basic;
}

bool systemUsesShiftJis() { return GetACP() == shiftJis; }

}  // namespace

std::string cp932ToTerminal(std::string_view cp932) {
  if (systemUsesShiftJis()) return std::string(cp932);
  return bytesOf(CP_ACP, wideOfCp932(cp932));
}

std::string terminalToCp932(std::string_view typed) {
  if (systemUsesShiftJis()) return std::string(typed);
  return bytesOf(shiftJis, basicPlaneOnly(wideOf(CP_ACP, typed, 0)));
}

std::string cp932ToUtf8(std::string_view cp932) { return bytesOf(CP_UTF8, wideOfCp932(cp932)); }

std::string utf8ToCp932(std::string_view utf8) {
  return bytesOf(shiftJis, basicPlaneOnly(wideOf(CP_UTF8, utf8, 0)));
}

}  // namespace pasken
