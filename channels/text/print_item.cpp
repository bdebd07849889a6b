/*
 * Writes 5 as " 5 " and -5 as "-5 ": formatNumber supplies the sign position, this the closing
 * blank.
 */
#include "channels/text/print_item.h"

#include "channels/text/number_format.h"

namespace pasken {

std::string itemBytes(const Item& item) {
  if (const auto* text = std::get_if<std::string>(&item)) return *text;
  const Number& number = std::get<Number>(item);
  return formatNumber(number.value, number.kind) + " ";
}

}  // namespace pasken
