// The locale that the environment names, looked at without making it the process's own.
#include <langinfo.h>
#include <locale.h>

#include "channels/text/locale_charset.h"

namespace pasken {

std::string localeCharset() {
  locale_t locale = newlocale(LC_CTYPE_MASK, "", locale_t{});
  if (locale == locale_t{}) locale = newlocale(LC_CTYPE_MASK, "C", locale_t{});
  std::string charset = nl_langinfo_l(CODESET, locale);
  freelocale(locale);
  return charset;
}

}  // namespace pasken
