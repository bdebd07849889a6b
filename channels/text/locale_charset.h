// The character set of the user's locale: the one in which a terminal shows text and in which
// the arguments of a command line come. One implementation per platform.
#pragma once

#include <string>

namespace pasken {

// Linux: the codeset of LC_CTYPE as the environment sets it (LC_ALL, LC_CTYPE, LANG), e.g.
// "UTF-8" or "EUC-JP"; that of the C locale, "ANSI_X3.4-1968", when the environment names
// no locale or one that the system does not have. The process's own locale is left alone.
// Windows: the ANSI code page, e.g. "CP932".
std::string localeCharset();

}  // namespace pasken
