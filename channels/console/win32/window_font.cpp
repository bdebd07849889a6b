#include "channels/console/win32/window_font.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

#include "channels/console/text_grid.h"
#include "channels/console/win32/window_placement.h"

namespace pasken {

namespace {

// The largest size: the 18 points that the window has always asked for. The least: 12 pixels
// at 96 DPI (9 points), the size of the smallest bitmaps of Windows' Japanese faces.
constexpr int largestPoints = 18;
constexpr int leastPixelsAt96Dpi = 12;

// Well-known fixed-pitch Japanese faces, best first, each under its Japanese and its English
// name (the enumeration gives the one of the system's language).
const wchar_t* const preferredFaces[] = {
    L"\xFF2D\xFF33 \x30B4\x30B7\x30C3\x30AF",  // ＭＳ ゴシック
    L"MS Gothic",
    L"BIZ UD\x30B4\x30B7\x30C3\x30AF",  // BIZ UDゴシック
    L"BIZ UDGothic",
    L"IPA\x30B4\x30B7\x30C3\x30AF",  // IPAゴシック
    L"IPAGothic",
    L"\xFF2D\xFF33 \x660E\x671D",  // ＭＳ 明朝
    L"MS Mincho",
    L"BIZ UD\x660E\x671D",  // BIZ UD明朝
    L"BIZ UDMincho",
    L"IPA\x660E\x671D",  // IPA明朝
    L"IPAMincho",
};

int preferenceOf(const InstalledFace& face) {
  const auto found = std::find(std::begin(preferredFaces), std::end(preferredFaces), face.name);
  return static_cast<int>(std::distance(std::begin(preferredFaces), found));
}

int CALLBACK collectFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM faces) {
  reinterpret_cast<std::vector<InstalledFace>*>(faces)->push_back(
      {font->lfFaceName, (font->lfPitchAndFamily & 3) == FIXED_PITCH,
       (type & RASTER_FONTTYPE) != 0});
  return 1;
}

HFONT createFont(const std::optional<std::wstring>& face, int pixels) {
  LOGFONTW request{};
  request.lfHeight = -pixels;
  request.lfWeight = FW_NORMAL;
  request.lfCharSet = face ? SHIFTJIS_CHARSET : DEFAULT_CHARSET;
  request.lfOutPrecision = OUT_DEFAULT_PRECIS;
  request.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  request.lfQuality = DEFAULT_QUALITY;
  request.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  if (face) face->copy(request.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&request);
}

// A cell is at most half as wide as it is high, so that a double-byte character fills a
// square of two cells: the face's own width when it is fixed-pitch (TMPF_FIXED_PITCH set
// means variable pitch) and no wider, else that fixed width.
CellSize cellOf(HFONT font) {
  HDC screen = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(screen, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen, &metrics);
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  const int halfHeight = (metrics.tmHeight + 1) / 2;
  const bool fixedPitch = !(metrics.tmPitchAndFamily & TMPF_FIXED_PITCH);
  return {fixedPitch ? std::min<int>(metrics.tmAveCharWidth, halfHeight) : halfHeight,
          metrics.tmHeight};
}

}  // namespace

std::vector<InstalledFace> installedShiftJisFaces() {
  std::vector<InstalledFace> faces;
  LOGFONTW request{};
  request.lfCharSet = SHIFTJIS_CHARSET;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &request, collectFace, reinterpret_cast<LPARAM>(&faces), 0);
  ReleaseDC(nullptr, screen);
  return faces;
}

std::optional<std::wstring> gridFaceAmong(const std::vector<InstalledFace>& faces) {
  std::vector<InstalledFace> usable;
  for (const InstalledFace& face : faces) {
    if (face.fixedPitch && !face.name.empty() && face.name[0] != L'@') usable.push_back(face);
  }
  if (usable.empty()) return std::nullopt;
  return std::min_element(usable.begin(), usable.end(),
                          [](const InstalledFace& a, const InstalledFace& b) {
                            return std::tuple(preferenceOf(a), a.raster, a.name) <
                                   std::tuple(preferenceOf(b), b.raster, b.name);
                          })
      ->name;
}

GridFont::GridFont(const std::optional<std::wstring>& face, int dpi, SIZE area, int rows) {
  const int largest = MulDiv(largestPoints, dpi, 72);
  const int least = MulDiv(leastPixelsAt96Dpi, dpi, 96);
  for (int pixels = largest; pixels >= least; --pixels) {
    HFONT font = createFont(face, pixels);
    const CellSize cell = cellOf(font);
    const bool fits = TextGrid::columns * cell.width <= area.cx && rows * cell.height <= area.cy;
    if (fits || pixels == least) {
      font_ = font;
      cell_ = cell;
      return;
    }
    DeleteObject(font);
  }
}

GridFont::~GridFont() {
  if (font_) DeleteObject(font_);
}

GridFont::GridFont(GridFont&& other) noexcept
    : font_(std::exchange(other.font_, nullptr)), cell_(other.cell_) {}

GridFont& GridFont::operator=(GridFont&& other) noexcept {
  std::swap(font_, other.font_);
  std::swap(cell_, other.cell_);
  return *this;
}

GridFont mainWindowFont(const std::optional<std::wstring>& face, int dpi, int rows) {
  const RECT placement = firstPlacement(dpi);
  return GridFont(
      face, dpi,
      clientAreaOf({placement.right - placement.left, placement.bottom - placement.top}, dpi),
      rows);
}

}  // namespace pasken
