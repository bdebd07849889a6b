/*
 * Draws sheets into a cairo PDF surface whose output is gathered in a string. The constructor sets
 * up the scale, the origin and the font, and only then takes the scaled font for the glyph
 * collector. Text is merely collected while a sheet is open; ending the sheet draws it and emits
 * the page. The string is a complete PDF only after finish().
 */
#include "channels/printer/posix/pdf_document.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>

#include <cmath>

#include "channels/errors/error_numbers.h"
#include "channels/errors/runtime_error.h"
#include "channels/printer/posix/cairo_failure.h"
#include "channels/printer/posix/mincho_font.h"

namespace pasken {

namespace {

constexpr double characterCellHeight = 210;  // twips: 10.5 points
constexpr double pointsPerTwip = 1.0 / 20;

// cairo calls this for each chunk of output, with the document's pdf_ as closure.
cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// The new face is kept only once its status is good, so after a failure the next call searches
// again. The caller gets a borrowed pointer.
cairo_font_face_t* PrintingFace::face() {
  if (!face_) {
    const FontPattern pattern = findMinchoFont();
    std::unique_ptr<cairo_font_face_t, CairoFontFaceDeleter> face(
        cairo_ft_font_face_create_for_pattern(pattern.get()));
    failOnCairoError(cairo_font_face_status(face.get()));
    face_ = std::move(face);
  }
  return face_.get();
}

// A PDF of the sheet's size, in twips from the printable area's corner.
PdfDocument::PdfDocument(const SheetMetrics& sheet, cairo_font_face_t* face) : sheet_(sheet) {
  // The surface is measured in points: a sheet 11900 twips wide becomes 595 points. pdf_ is
  // declared before surface_ and so outlives it, which matters because destroying an unfinished
  // surface still writes.
  surface_.reset(cairo_pdf_surface_create_for_stream(appendToString, &pdf_,
                                                     sheet.physicalWidth * pointsPerTwip,
                                                     sheet.physicalHeight * pointsPerTwip));
  failOnCairoError(cairo_surface_status(surface_.get()));
  context_.reset(cairo_create(surface_.get()));
  cairo_t* context = context_.get();
  failOnCairoError(cairo_status(context));
  // Scaling comes before the translation so that the offsets, too, are read as twips.
  cairo_scale(context, pointsPerTwip, pointsPerTwip);
  cairo_translate(context, sheet.offsetX, sheet.offsetY);
  setFont(face);
  cairo_set_source_rgb(context, 0, 0, 0);
  glyphs_ = std::make_unique<SheetGlyphs>(cairo_get_scaled_font(context));
}

// The font at the size whose cell (ascent and descent) is the character cell height.
void PdfDocument::setFont(cairo_font_face_t* face) {
  cairo_t* context = context_.get();
  cairo_set_font_face(context, face);
  cairo_font_options_t* options = cairo_font_options_create();
  // Without hinting, the metrics are not rounded to whole device units and scale in proportion to
  // the font size, as the calculation below needs.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(context, options);
  cairo_font_options_destroy(options);

  cairo_set_font_size(context, characterCellHeight);
  cairo_font_extents_t extents;
  cairo_font_extents(context, &extents);
  failOnCairoError(cairo_status(context));
  const double cell = extents.ascent + extents.descent;
  if (cell <= 0) fail(error::systemFailure);
  // Corrects the size by the measured cell: if size 210 gives a cell of 252, then 210 * 210 / 252
  // = 175 gives one of 210.
  cairo_set_font_size(context, characterCellHeight * characterCellHeight / cell);
  cairo_font_extents(context, &extents);
  ascent_ = extents.ascent;
  // h: the height of "." is the font's cell.
  sheet_.characterHeight = static_cast<int>(std::lround(extents.ascent + extents.descent));
}

void PdfDocument::beginSheet() {
  sheetOpen_ = true;
  ++sheets_;
}

// cairo draws at the baseline; the cell's top is one ascent above it.
void PdfDocument::drawText(int x, int y, std::string_view bytes) {
  glyphs_->add(x, y + ascent_, bytes);
}

int PdfDocument::endSheet() {
  // Cleared before drawing, so finish() does not end the same sheet again after a failure.
  sheetOpen_ = false;
  cairo_t* context = context_.get();
  glyphs_->showOn(context);
  cairo_show_page(context);
  return errorOf(cairo_status(context));
}

int PdfDocument::finish() {
  int firstError = sheetOpen_ ? endSheet() : 0;
  context_.reset();
  // Finishing the surface writes the rest of the PDF into pdf_; its status is read afterwards to
  // catch errors from that last write.
  cairo_surface_finish(surface_.get());
  if (!firstError) firstError = errorOf(cairo_surface_status(surface_.get()));
  return firstError;
}

}  // namespace pasken
