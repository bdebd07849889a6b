// Texts of the main window's 80 by 24 grid as tests write them.
#pragma once

#include <string>

namespace pasken::test {

inline const std::string a = "\x82\xa0";  // あ, a character of two cells

// `text` padded with blanks to a whole row of 80 cells.
inline std::string padded(const std::string& text) {
  return text + std::string(80 - text.size(), ' ');
}

}  // namespace pasken::test
