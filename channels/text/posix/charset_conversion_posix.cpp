// Shift_JIS (CP932) to and from other character sets, through glibc's iconv.
#include "channels/text/posix/charset_conversion_posix.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <functional>

#include "channels/text/charset_conversion.h"
#include "channels/text/charset_name.h"
#include "channels/text/shift_jis.h"

namespace pasken {

namespace {

constexpr const char* shiftJis = "CP932";

// Where a sequence that iconv cannot convert ends, from the bytes at which it stopped.
using UnitLength = std::function<std::size_t(std::string_view)>;

class Converter {
 public:
  Converter(const std::string& to, const std::string& from)
      : handle_(iconv_open(to.c_str(), from.c_str())) {}
  ~Converter() {
    if (valid()) iconv_close(handle_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

  // Converts all of `text`; where iconv stops at a sequence it cannot convert, '?' stands for
  // it and the conversion goes on behind it.
  std::string convert(std::string_view text, const UnitLength& unitLength) {
    std::string result;
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    while (inLeft > 0) {
      const int stop = convertSome(in, inLeft, result);
      if (stop == 0 || stop == E2BIG) continue;
      // EILSEQ (no such character) or EINVAL (cut off at the end): skip one unit.
      std::size_t skip = std::min(inLeft, unitLength(std::string_view(in, inLeft)));
      in += skip;
      inLeft -= skip;
      result += '?';
      iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    }
    return result;
  }

  // Converts `text` to find the bytes at its end that iconv takes for the start of a character
  // cut off (EINVAL); a sequence that is no character (EILSEQ) is stepped over as convert()
  // steps over it, so that the conversion of what comes before the cut meets the same
  // sequences as that of the whole.
  std::size_t cutOffLength(std::string_view text, const UnitLength& unitLength) {
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    std::string converted;
    while (inLeft > 0) {
      const int stop = convertSome(in, inLeft, converted);
      converted.clear();
      if (stop == EINVAL) return inLeft;
      if (stop == EILSEQ) {
        const std::size_t skip = std::min(inLeft, unitLength(std::string_view(in, inLeft)));
        in += skip;
        inLeft -= skip;
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
      } else if (stop != E2BIG) {
        break;
      }
    }
    return 0;
  }

  // True when all of `text` converts with no sequence left over.
  bool convertsWhole(std::string_view text) {
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    std::string converted;
    int stop = E2BIG;
    while (stop == E2BIG) stop = convertSome(in, inLeft, converted);
    return stop == 0 && inLeft == 0;
  }

 private:
  // One call of iconv on the rest of the input, its output appended to `result`: 0 when it
  // took all, else the error at which it stopped (E2BIG: its buffer was full).
  int convertSome(char*& in, std::size_t& inLeft, std::string& result) {
    char buffer[256];
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t done = iconv(handle_, &in, &inLeft, &out, &outLeft);
    result.append(buffer, out - buffer);
    return done != static_cast<std::size_t>(-1) ? 0 : errno;
  }

  iconv_t handle_;
};

std::size_t cp932UnitLength(std::string_view text) { return shiftJisCharacterLength(text, 0); }

// The length of the UTF-8 character that starts `text`, as far as its bytes are there.
std::size_t utf8UnitLength(std::string_view text) {
  unsigned char lead = text[0];
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  std::size_t valid = 1;
  while (valid < length && valid < text.size() && (text[valid] & 0xC0) == 0x80) ++valid;
  return valid;
}

// A foreign character set by iconv's own reading of it: the shortest start of `text` that is
// one whole character (a character that Shift_JIS lacks is stepped over whole, as the search
// for a character cut off, which converts to UTF-8, steps over it); one byte where `text`
// starts with bytes that begin no character.
std::size_t foreignCharacterLength(std::string_view text, const std::string& charset) {
  constexpr std::size_t longestCharacter = 4;
  for (std::size_t length = 1; length <= std::min(text.size(), longestCharacter); ++length) {
    Converter toUtf8("UTF-8", charset);
    if (toUtf8.valid() && toUtf8.convertsWhole(text.substr(0, length))) return length;
  }
  return 1;
}

std::string convert(std::string_view text, const std::string& to, const std::string& from,
                    const UnitLength& unitLength) {
  Converter converter(to, from);
  if (!converter.valid()) {
    // A character set that iconv does not know: keep plain ASCII, mark the rest.
    std::string result(text);
    std::replace_if(
        result.begin(), result.end(), [](char c) { return (c & 0x80) != 0; }, '?');
    return result;
  }
  return converter.convert(text, unitLength);
}

// Where a sequence of `charset` that cannot be converted ends.
UnitLength unitLengthOf(const std::string& charset) {
  if (normalizedCharsetName(charset) == "UTF8") return utf8UnitLength;
  return [charset](std::string_view text) { return foreignCharacterLength(text, charset); };
}

}  // namespace

bool isShiftJisCharset(std::string_view charset) {
  const std::string name = normalizedCharsetName(charset);
  return name == "SHIFTJIS" || name == "SJIS" || name == "CP932" || name == "WINDOWS31J" ||
         name == "MSKANJI";
}

std::string cp932ToCharset(std::string_view cp932, const std::string& charset) {
  if (isShiftJisCharset(charset)) return std::string(cp932);
  return convert(cp932, charset, shiftJis, cp932UnitLength);
}

std::string charsetToCp932(std::string_view text, const std::string& charset) {
  if (isShiftJisCharset(charset)) return std::string(text);
  return convert(text, shiftJis, charset, unitLengthOf(charset));
}

// Shift_JIS by its structure, as the consoles take it in: a lead byte and a byte that can
// follow it, or a byte alone.
std::size_t cutOffCharacterLength(std::string_view text, const std::string& charset) {
  if (isShiftJisCharset(charset)) {
    for (std::size_t at = 0; at < text.size(); ++at) {
      if (!isShiftJisLeadByte(text[at])) continue;
      if (at + 1 == text.size()) return 1;
      if (isShiftJisTrailByte(text[at + 1])) ++at;
    }
    return 0;
  }
  // To UTF-8, which has every character: only the source's own structure can stop iconv.
  Converter converter("UTF-8", charset);
  return converter.valid() ? converter.cutOffLength(text, unitLengthOf(charset)) : 0;
}

}  // namespace pasken
