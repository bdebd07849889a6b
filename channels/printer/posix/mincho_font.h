// The printing typeface, found through fontconfig: "ＭＳ 明朝" when it is installed, else the
// nearest Mincho face for Japanese, a fixed-pitch one before a proportional one.
#pragma once

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>

namespace pasken {

struct FontPatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using FontPattern = std::unique_ptr<FcPattern, FontPatternDeleter>;

inline constexpr const char* printingTypeface = "ＭＳ 明朝";

// The font to print with, ready for rendering. Raises 27 when no Mincho face for Japanese is
// installed: a Latin face would print the timetable's Japanese as empty boxes.
FontPattern findMinchoFont();

// The family name (the first one fontconfig lists) of a font.
std::string familyOf(const FcPattern& font);

}  // namespace pasken
