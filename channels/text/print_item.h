// One item of a print statement, as every channel (window, file, printer) writes it.
#pragma once

#include <string>
#include <variant>

#include "channels/text/number_kind.h"

namespace pasken {

enum class Separator {
  endLine,  // CR LF after the item
  none,     // nothing: the next item continues the line
};

using Item = std::variant<std::string, Number>;

// The bytes an item puts on a channel: a text as it is; a number as formatNumber followed by
// one blank.
std::string itemBytes(const Item& item);

}  // namespace pasken
