// Shift_JIS (CP932) to and from the terminal's character set, through glibc's iconv.
#include "channels/code_page.h"
