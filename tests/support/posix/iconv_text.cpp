/*
 * Converts a whole string with a single iconv call, and wraps that for both directions between
 * UTF-8 and CP932.
 */
#include "tests/support/posix/iconv_text.h"

#include <iconv.h>

#include <stdexcept>

#include "tests/support/shift_jis.h"

namespace pasken::test {

std::string convertText(std::string_view text, const char* from, const char* to) {
  iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open");
  std::string in(text);
  // Four bytes of output for each byte of input leave room for the longest UTF-8 character, so one
  // call is enough; the unused tail is cut off below.
  std::string out(in.size() * 4 + 4, '\0');
  char* inPointer = in.data();
  std::size_t inLeft = in.size();
  char* outPointer = out.data();
  std::size_t outLeft = out.size();
  const std::size_t result = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
  // Closed before the result is checked, so that the converter is released when the conversion
  // throws too.
  iconv_close(converter);
  if (result == static_cast<std::size_t>(-1)) throw std::runtime_error("iconv: " + in);
  out.resize(out.size() - outLeft);
  return out;
}

std::string sjis(std::string_view utf8) { return convertText(utf8, "UTF-8", "CP932"); }

std::string utf8Of(std::string_view cp932) { return convertText(cp932, "CP932", "UTF-8"); }

}  // namespace pasken::test
