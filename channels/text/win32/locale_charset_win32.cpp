/*
 * Names the system's ANSI code page as a character set.
 */
#include <windows.h>

#include "channels/text/locale_charset.h"

namespace pasken {

// Page 932 gives "CP932", a form codePageOf turns back into 932.
std::string localeCharset() { return "CP" + std::to_string(GetACP()); }

}  // namespace pasken
