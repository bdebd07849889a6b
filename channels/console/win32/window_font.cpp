#include "channels/console/win32/window_font.h"

#include <algorithm>

namespace pasken {

namespace {

constexpr int fontPoints = 18;
constexpr const char* fontFace = "FixedSys";

}  // namespace

GridFont::GridFont() {
  HDC screen = GetDC(nullptr);
  int height = -MulDiv(fontPoints, GetDeviceCaps(screen, LOGPIXELSY), 72);
  font_ = CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                      FIXED_PITCH | FF_MODERN, fontFace);
  HGDIOBJ previous = SelectObject(screen, font_);
  TEXTMETRICA metrics;
  GetTextMetricsA(screen, &metrics);
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  // A cell is at most half as wide as it is high, so that a double-byte character fills a
  // square of two cells: the face's own width when it is fixed-pitch (TMPF_FIXED_PITCH set
  // means variable pitch) and no wider, else that fixed width.
  cell_.height = metrics.tmHeight;
  int halfHeight = (metrics.tmHeight + 1) / 2;
  bool fixedPitch = !(metrics.tmPitchAndFamily & TMPF_FIXED_PITCH);
  cell_.width = fixedPitch ? std::min<int>(metrics.tmAveCharWidth, halfHeight) : halfHeight;
}

GridFont::~GridFont() {
  if (font_) DeleteObject(font_);
}

}  // namespace pasken
