// Full-width ASCII in Shift_JIS text: the forms of the ASCII characters (U+FF01 to U+FF5E) and
// of the blank (the ideographic space, U+3000) that a Japanese input method types while it is on.
#pragma once

#include <string>
#include <string_view>

namespace pasken {

// `text` with every full-width ASCII character and ideographic space replaced by its ASCII
// form, every other character as it is. Characters are taken whole, so the second byte of a
// double-byte character is never read as a character of its own.
std::string withHalfWidthAscii(std::string_view text);

}  // namespace pasken
