/*
 * Converts a name and detects a loss by comparing the number of '?' before and after, so a name
 * with a '?' of its own is still accepted.
 */
#include "predict/inputs/shift_jis_text.h"

#include <algorithm>

#include "channels/text/charset_conversion.h"

namespace pasken::predict {

std::string shiftJisOf(std::string_view text, const std::string& charset, ExitStatus status,
                       const std::string& what) {
  // In CP932 the second byte of a two-byte character is 0x40 or higher, so a byte 0x3F in the
  // result is a real '?'.
  const std::string converted = charsetToCp932(text, charset);
  // The conversion puts '?' for what it cannot convert.
  if (std::count(converted.begin(), converted.end(), '?') !=
      std::count(text.begin(), text.end(), '?')) {
    throw ReportError(status, what + ": \"" + std::string(text) +
                                  "\" has a character that Shift_JIS cannot hold (read as " +
                                  charset + ")");
  }
  return converted;
}

}  // namespace pasken::predict
