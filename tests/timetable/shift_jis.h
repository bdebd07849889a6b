// Test-side conversions between UTF-8 and Shift_JIS (CP932) through glibc's iconv, independent
// of the program's own code page layer, so that expected bytes can be written as readable text.
#pragma once

#include <iconv.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace pasken::testing {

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
inline std::string utf8(std::string_view cp932) { return convertText(cp932, "CP932", "UTF-8"); }

}  // namespace pasken::testing
