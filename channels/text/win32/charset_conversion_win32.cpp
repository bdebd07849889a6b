// Shift_JIS (code page 932) to and from other character sets, through the system's own
// conversion tables.
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "channels/text/charset_conversion.h"
#include "channels/text/charset_name.h"
#include "channels/text/shift_jis.h"

namespace pasken {

namespace {

constexpr UINT shiftJis = 932;
constexpr UINT usAscii = 20127;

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

// Shift_JIS's single-byte characters: ASCII and the half-width katakana. The system's table
// gives the other bytes (0x80, 0xA0, 0xFD to 0xFF) control or private codes, not characters.
bool isSingleByteCharacter(unsigned char byte) {
  return byte < 0x80 || (byte >= 0xA1 && byte <= 0xDF);
}

// Converted a character at a time, so that a byte without a character becomes one '?' and
// does not take the byte after it along.
std::wstring wideOfCp932(std::string_view cp932) {
  std::wstring wide;
  for (std::size_t at = 0; at < cp932.size();) {
    std::size_t length = shiftJisCharacterLength(cp932, at);
    std::wstring character = wideOf(shiftJis, cp932.substr(at, length), MB_ERR_INVALID_CHARS);
    if (length == 1 && !isSingleByteCharacter(cp932[at])) character.clear();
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
    bool pair =
        IS_HIGH_SURROGATE(wide[at]) && at + 1 < wide.size() && IS_LOW_SURROGATE(wide[at + 1]);
    basic += pair ? L'?' : wide[at];
    if (pair) ++at;
  }
  return basic;
}

// The code page of a character set name: Windows' own ("CP932", "windows-1252", "65001") or
// one of the common names; names that the system has no code page for count as ASCII, so that
// their non-ASCII text shows as '?'.
UINT codePageOf(std::string_view charset) {
  const std::string name = normalizedCharsetName(charset);
  for (std::string_view prefix : {"CP", "WINDOWS", "IBM"}) {
    if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
        std::all_of(name.begin() + prefix.size(), name.end(), ::isdigit))
      return static_cast<UINT>(std::stoul(name.substr(prefix.size())));
  }
  if (!name.empty() && std::all_of(name.begin(), name.end(), ::isdigit))
    return static_cast<UINT>(std::stoul(name));
  struct Known {
    std::string_view name;
    UINT codePage;
  };
  constexpr Known known[] = {
      {"UTF8", CP_UTF8},     {"SHIFTJIS", shiftJis}, {"SJIS", shiftJis},  {"WINDOWS31J", shiftJis},
      {"MSKANJI", shiftJis}, {"EUCJP", 20932},       {"ISO88591", 28591}, {"LATIN1", 28591},
  };
  for (const Known& entry : known) {
    if (name == entry.name) return entry.codePage;
  }
  return usAscii;
}

}  // namespace

bool isShiftJisCharset(std::string_view charset) { return codePageOf(charset) == shiftJis; }

std::string cp932ToCharset(std::string_view cp932, const std::string& charset) {
  UINT codePage = codePageOf(charset);
  if (codePage == shiftJis) return std::string(cp932);
  return bytesOf(codePage, wideOfCp932(cp932));
}

std::string charsetToCp932(std::string_view text, const std::string& charset) {
  UINT codePage = codePageOf(charset);
  if (codePage == shiftJis) return std::string(text);
  return bytesOf(shiftJis, basicPlaneOnly(wideOf(codePage, text, 0)));
}

}  // namespace pasken
