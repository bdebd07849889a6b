/*
 * Looks up the typeface for printing by asking fontconfig to sort the installed fonts by closeness
 * to a request and then walking that order up to three times, with a looser test each time. The
 * request built here serves twice: it orders the candidates, and it is merged into the chosen one
 * at the end. Fontconfig's order alone is not trusted, since it ranks fonts that are no Mincho at
 * all too.
 */
#include "channels/printer/posix/mincho_font.h"

#include <string_view>

#include "channels/errors/error_numbers.h"
#include "channels/errors/runtime_error.h"

namespace pasken {

namespace {

struct FontSetDeleter {
  void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

// A font may list several family names, for instance one per language, so every index is tried
// until fontconfig has no more. The comparison is exact, including the full-width letters.
bool hasFamily(const FcPattern& font, std::string_view wanted) {
  FcChar8* family = nullptr;
  for (int i = 0; FcPatternGetString(&font, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
    if (reinterpret_cast<const char*>(family) == wanted) return true;
  }
  return false;
}

bool isMincho(const FcPattern& font) {
  FcChar8* family = nullptr;
  for (int i = 0; FcPatternGetString(&font, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
    const std::string_view name = reinterpret_cast<const char*>(family);
    if (name.find("Mincho") != name.npos || name.find("明朝") != name.npos) return true;
  }
  return false;
}

// Only FcLangEqual counts: a font without language data, or one that matches "ja" in part, is
// turned down.
bool coversJapanese(const FcPattern& font) {
  FcLangSet* languages = nullptr;
  return FcPatternGetLangSet(&font, FC_LANG, 0, &languages) == FcResultMatch &&
         FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual;
}

// Japanese fixed-pitch faces are dual-width: full-width kanji, half-width Latin.
bool isFixedPitch(const FcPattern& font) {
  // A font that states no spacing counts as proportional; dual, mono and character-cell spacing
  // all pass.
  int spacing = FC_PROPORTIONAL;
  return FcPatternGetInteger(&font, FC_SPACING, 0, &spacing) == FcResultMatch && spacing >= FC_DUAL;
}

FontPattern requestedFont() {
  FontPattern pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(printingTypeface));
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("Mincho"));
  FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
  // The user's fontconfig rules come first; the defaults then fill only what is still unset.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  return pattern;
}

// The first candidate, in fontconfig's order of closeness, that `acceptable` takes.
template <typename Acceptable>
FcPattern* firstOf(const FcFontSet& candidates, Acceptable acceptable) {
  for (int i = 0; i < candidates.nfont; ++i) {
    if (acceptable(*candidates.fonts[i])) return candidates.fonts[i];
  }
  return nullptr;
}

}  // namespace

FontPattern findMinchoFont() {
  FontPattern request = requestedFont();
  FcResult result = FcResultNoMatch;
  std::unique_ptr<FcFontSet, FontSetDeleter> candidates(
      FcFontSort(nullptr, request.get(), FcFalse, nullptr, &result));
  if (!candidates) fail(error::systemFailure);
  // `chosen` points into `candidates`, which keeps ownership, so it must not be freed here or used
  // after the set is gone.
  FcPattern* chosen =
      firstOf(*candidates, [](const FcPattern& font) { return hasFamily(font, printingTypeface); });
  if (!chosen) {
    chosen = firstOf(*candidates, [](const FcPattern& font) {
      return isMincho(font) && coversJapanese(font) && isFixedPitch(font);
    });
  }
  if (!chosen) {
    chosen = firstOf(*candidates,
                     [](const FcPattern& font) { return isMincho(font) && coversJapanese(font); });
  }
  if (!chosen) fail(error::systemFailure);
  // Makes a new pattern from the request and the chosen font, so the result outlives the candidate
  // set.
  return FontPattern(FcFontRenderPrepare(nullptr, request.get(), chosen));
}

std::string familyOf(const FcPattern& font) {
  FcChar8* family = nullptr;
  if (FcPatternGetString(&font, FC_FAMILY, 0, &family) != FcResultMatch) return {};
  return reinterpret_cast<const char*>(family);
}

}  // namespace pasken
