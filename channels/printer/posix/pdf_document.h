// A printed document drawn with cairo as a PDF in memory: sheet after sheet of one size, in
// twips from the printable area's corner, each character in the Mincho face at the character
// cell's height, drawn with the rest of its sheet when the sheet ends (sheet_glyphs.h).
#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <string_view>

#include "channels/printer/posix/sheet_glyphs.h"
#include "channels/printer/printer_device.h"

namespace pasken {

struct CairoFontFaceDeleter {
  void operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
};

// The face that every document is drawn in, found on the first document and kept:
// fontconfig's sort of every installed face is not worth repeating for each page's job.
class PrintingFace {
 public:
  // Raises 27 when no Mincho face is installed, or the error of a cairo failure.
  cairo_font_face_t* face();

 private:
  std::unique_ptr<cairo_font_face_t, CairoFontFaceDeleter> face_;
};

class PdfDocument {
 public:
  // A document on sheets of `sheet`'s measures, drawn in `face`; raises the error of a cairo
  // failure.
  PdfDocument(const SheetMetrics& sheet, cairo_font_face_t* face);
  // cairo writes the PDF into the document as it draws: it stays where it was made.
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // The measures of each sheet, with the height of "." in the font: the font's cell.
  const SheetMetrics& sheet() const { return sheet_; }
  bool sheetOpen() const { return sheetOpen_; }
  int sheets() const { return sheets_; }

  void beginSheet();
  // One character with its cell's top-left corner at (x, y).
  void drawText(int x, int y, std::string_view bytes);
  // Draws the open sheet's characters and ends its page: 0, or the error number of cairo's
  // failure.
  int endSheet();
  // Ends the open sheet, if any, and the document: 0, or the error number of the first
  // failure. The PDF's bytes are then in pdf().
  int finish();
  const std::string& pdf() const { return pdf_; }

 private:
  struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  };
  struct ContextDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
  };

  void setFont(cairo_font_face_t* face);

  SheetMetrics sheet_;
  std::string pdf_;
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface_;
  std::unique_ptr<cairo_t, ContextDeleter> context_;
  double ascent_ = 0;
  std::unique_ptr<SheetGlyphs> glyphs_;
  bool sheetOpen_ = false;
  int sheets_ = 0;
};

}  // namespace pasken
