/*
 * Asks for the locale's character set anew on each call, substituting UTF-8 for an ASCII-only one.
 */
#include "channels/text/text_charset.h"

#include "channels/text/charset_name.h"
#include "channels/text/locale_charset.h"

namespace pasken {

std::string textCharset() {
  const std::string charset = localeCharset();
  return isAsciiOnlyCharset(charset) ? "UTF-8" : charset;
}

}  // namespace pasken
