/*
 * Collects glyphs, clusters and UTF-8 text for a sheet in three parallel buffers and hands them to
 * cairo together. Each distinct character is shaped once about the origin and cached; adding it
 * again only copies and shifts the cached glyphs. The cache survives from sheet to sheet, while
 * the buffers are emptied after each showing.
 */
#include "channels/printer/posix/sheet_glyphs.h"

#include "channels/printer/posix/cairo_failure.h"
#include "channels/text/charset_conversion.h"

namespace pasken {

SheetGlyphs::SheetGlyphs(cairo_scaled_font_t* font) : font_(cairo_scaled_font_reference(font)) {
  failOnCairoError(cairo_scaled_font_status(font));
}

void SheetGlyphs::add(double x, double y, std::string_view cp932) {
  const Shape& shape = shapeOf(cp932);
  // The glyph is copied by value, because the cached one must stay relative to the origin.
  for (cairo_glyph_t glyph : shape.glyphs) {
    glyph.x += x;
    glyph.y += y;
    glyphs_.push_back(glyph);
  }
  // Clusters hold byte and glyph counts, not positions, so they can be appended unchanged as long
  // as text and glyphs grow in the same order.
  clusters_.insert(clusters_.end(), shape.clusters.begin(), shape.clusters.end());
  utf8_ += shape.utf8;
}

void SheetGlyphs::showOn(cairo_t* context) {
  if (!glyphs_.empty()) {
    cairo_set_scaled_font(context, font_.get());
    cairo_show_text_glyphs(context, utf8_.data(), static_cast<int>(utf8_.size()), glyphs_.data(),
                           static_cast<int>(glyphs_.size()), clusters_.data(),
                           static_cast<int>(clusters_.size()), cairo_text_cluster_flags_t{});
  }
  glyphs_.clear();
  clusters_.clear();
  utf8_.clear();
}

const SheetGlyphs::Shape& SheetGlyphs::shapeOf(std::string_view cp932) {
  auto found = shapes_.find(cp932);
  // Shaping may raise, and then nothing is cached. References to elements of an unordered_map stay
  // valid when it grows, so the returned one does too.
  if (found == shapes_.end()) found = shapes_.emplace(std::string(cp932), shaped(cp932)).first;
  return found->second;
}

bool SheetGlyphs::leavesInk(const cairo_glyph_t* glyphs, int count) const {
  cairo_text_extents_t extents;
  cairo_scaled_font_glyph_extents(font_.get(), glyphs, count, &extents);
  return extents.width > 0 || extents.height > 0;
}

SheetGlyphs::Shape SheetGlyphs::shaped(std::string_view cp932) const {
  Shape shape;
  shape.utf8 = cp932ToUtf8(cp932);
  cairo_glyph_t* glyphs = nullptr;
  int glyphCount = 0;
  cairo_text_cluster_t* clusters = nullptr;
  int clusterCount = 0;
  cairo_text_cluster_flags_t flags{};
  const cairo_status_t status = cairo_scaled_font_text_to_glyphs(
      font_.get(), 0, 0, shape.utf8.data(), static_cast<int>(shape.utf8.size()), &glyphs,
      &glyphCount, &clusters, &clusterCount, &flags);
  if (status == CAIRO_STATUS_SUCCESS && leavesInk(glyphs, glyphCount)) {
    shape.glyphs.assign(glyphs, glyphs + glyphCount);
    shape.clusters.assign(clusters, clusters + clusterCount);
  }
  // Both arrays belong to this function and are freed before the status is checked, since
  // failOnCairoError may raise.
  cairo_glyph_free(glyphs);
  cairo_text_cluster_free(clusters);
  failOnCairoError(status);
  // A blank's text goes as well: cairo requires the clusters to cover the whole text and all
  // glyphs exactly.
  if (shape.glyphs.empty()) shape.utf8.clear();
  return shape;
}

}  // namespace pasken
