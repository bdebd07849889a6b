// The characters drawn on a sheet, kept as the font's glyphs at their places and shown with
// one cairo call when the sheet ends. The PDF surface's pass over a page at cairo_show_page
// grows much faster than the number of drawing calls on it, so a call per character would
// cost many times what the characters themselves do.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pasken {

class SheetGlyphs {
 public:
  // Glyphs of `font`, the scaled font the sheets are drawn with (a reference is kept).
  explicit SheetGlyphs(cairo_scaled_font_t* font);

  // Adds one Shift_JIS character with its origin (on the baseline) at (x, y) in user space.
  void add(double x, double y, std::string_view cp932);
  // Shows what was added, with its text for the PDF's text layer, and forgets it.
  void showOn(cairo_t* context);

 private:
  // A character's glyphs about its origin, its UTF-8 text and how the two correspond. A blank
  // has none of them: it prints nothing, and a PDF reader finds the gap it leaves all the same.
  // Blanks are a third of a timetable's characters.
  struct Shape {
    std::vector<cairo_glyph_t> glyphs;
    std::vector<cairo_text_cluster_t> clusters;
    std::string utf8;
  };
  struct ScaledFontDeleter {
    void operator()(cairo_scaled_font_t* font) const { cairo_scaled_font_destroy(font); }
  };
  struct BytesHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view bytes) const {
      return std::hash<std::string_view>{}(bytes);
    }
  };

  // A timetable has few distinct characters: each is converted and looked up in the font once.
  const Shape& shapeOf(std::string_view cp932);
  Shape shaped(std::string_view cp932) const;
  bool leavesInk(const cairo_glyph_t* glyphs, int count) const;

  std::unique_ptr<cairo_scaled_font_t, ScaledFontDeleter> font_;
  std::unordered_map<std::string, Shape, BytesHash, std::equal_to<>> shapes_;
  std::vector<cairo_glyph_t> glyphs_;
  std::vector<cairo_text_cluster_t> clusters_;
  std::string utf8_;
};

}  // namespace pasken
