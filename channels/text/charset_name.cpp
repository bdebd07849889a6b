/*
 * Reduces character set names to one spelling before comparing them with known names.
 */
#include "channels/text/charset_name.h"

#include <cctype>

namespace pasken {

std::string normalizedCharsetName(std::string_view charset) {
  std::string name;
  for (char c : charset) {
    if (c != '-' && c != '_')
      name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return name;
}

bool isAsciiOnlyCharset(std::string_view charset) {
  const std::string name = normalizedCharsetName(charset);
  // The dot survives normalizing, so "ANSI_X3.4-1968" arrives as "ANSIX3.41968".
  return name == "ANSIX3.41968" || name == "ASCII" || name == "USASCII";
}

}  // namespace pasken
