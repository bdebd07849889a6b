// The character set in which the user's text is shown and typed: the locale's, or UTF-8 where
// the locale's holds ASCII alone.
#pragma once

#include <string>

namespace pasken {

// The locale's character set (LC_CTYPE), e.g. "UTF-8" or "EUC-JP"; UTF-8 when that is only
// ASCII (the C or POSIX locale, or no locale at all, as cron and many service managers start
// programs), in which no Japanese text could be shown or typed.
std::string textCharset();

}  // namespace pasken
