// Texts made from a fuzz input line by line, for the properties that say a variation of the
// line ends or of what stands after each line changes nothing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pasken::fuzz {

// `text` with `after` after each line of at least `shortest` bytes, and `end` in place of
// each LF.
inline std::string eachLine(std::string_view text, std::string_view after, std::string_view end,
                            std::size_t shortest = 0) {
  std::string result;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t newline = text.find('\n', start);
    const std::size_t stop = newline == std::string_view::npos ? text.size() : newline;
    result.append(text.substr(start, stop - start));
    if (stop - start >= shortest) result.append(after);
    if (newline != std::string_view::npos) result.append(end);
    start = stop + 1;
  }
  return result;
}

}  // namespace pasken::fuzz
