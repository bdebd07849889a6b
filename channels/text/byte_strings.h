// The byte-string operations on texts. Texts are byte strings of Shift_JIS; nothing here
// decodes them: positions, lengths and cuts count bytes, from 1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace pasken {

// Counts and positions are the program's whole numbers; a negative count or length, or a start
// below 1, raises 5. A count or length running past the text is cut.
std::string leftPart(std::string_view text, std::int32_t count);
std::string rightPart(std::string_view text, std::int32_t count);
std::string middlePart(std::string_view text, std::int32_t start, std::int32_t length);
std::string blanks(std::int32_t count);
std::string codesToText(std::initializer_list<int> codes);  // each 0 to 255, else 5
std::int32_t byteLength(std::string_view text);
int compareText(std::string_view a, std::string_view b);  // -1, 0, 1: unsigned bytes

// The longest text there can be.
inline constexpr std::size_t longestText = 2'147'483'647;
// `a` followed by `b`; 15 when that would be longer than the longest text.
std::string joinText(std::string_view a, std::string_view b);
// The length of a join of texts of these lengths; 15 when it would pass the longest text.
std::size_t joinedLength(std::size_t a, std::size_t b);

}  // namespace pasken
