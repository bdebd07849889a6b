/*
 * Gives the two UTF-8 conversions by passing "UTF-8" to the general character set conversions.
 */
#include "channels/code_page.h"

#include "channels/charset_conversion.h"

namespace pasken {

std::string cp932ToUtf8(std::string_view cp932) { return cp932ToCharset(cp932, "UTF-8"); }

std::string utf8ToCp932(std::string_view utf8) { return charsetToCp932(utf8, "UTF-8"); }

}  // namespace pasken
