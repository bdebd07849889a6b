/*
 * Compares what a window has painted with a row drawn afresh in the same font. Both pictures come
 * through one pixel copy, so they have the same layout and colour format and can be compared
 * exactly. A search draws the expected row once, cuts out the part a narrower client area could
 * show, and slides it over the captured picture. The position found can later be checked again
 * without searching.
 */
#include "tests/support/win32/painted_window.h"

#include <algorithm>
#include <chrono>
#include <fstream>

#include "channels/console/text_grid.h"

namespace pasken::test {

namespace {

constexpr int gridColumns = 80;

// The pixels of the device context `dc` from (x, y), `width` by `height`.
Picture copyOf(HDC dc, int x, int y, int width, int height) {
  Picture picture{width, height, std::vector<std::uint32_t>(std::size_t(width) * height)};
  if (width <= 0 || height <= 0) return picture;
  HDC copy = CreateCompatibleDC(dc);
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  format.bmiHeader.biWidth = width;
  // A negative height makes the bitmap top-down, so its first row is the top one, as in Picture.
  format.bmiHeader.biHeight = -height;
  format.bmiHeader.biPlanes = 1;
  // With 32 bits a pixel the rows need no padding, so the copy below can run through one flat
  // index.
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = SelectObject(copy, bitmap);
  BitBlt(copy, 0, 0, width, height, dc, x, y, SRCCOPY);
  // GDI may batch its drawing; the flush completes the BitBlt before the bits are read directly.
  GdiFlush();
  const auto* source = static_cast<const std::uint32_t*>(bits);
  // The top byte carries no colour in this format and is masked off, lest it upset comparisons.
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = source[i] & 0xFFFFFF;
  // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
  // back first.
  SelectObject(copy, previous);
  DeleteObject(bitmap);
  DeleteDC(copy);
  return picture;
}

// True when `shown` holds `expected` with its top left at (x, y).
bool holdsAt(const Picture& shown, const Picture& expected, int x, int y) {
  for (int row = 0; row < expected.height; ++row) {
    const std::uint32_t* want = &expected.pixels[std::size_t(row) * expected.width];
    const std::uint32_t* have = &shown.pixels[std::size_t(y + row) * shown.width + x];
    if (!std::equal(want, want + expected.width, have)) return false;
  }
  return true;
}

}  // namespace

// The rectangle must lie within the picture; nothing is clipped.
Picture Picture::part(int x, int y, int partWidth, int partHeight) const {
  Picture result{partWidth, partHeight, {}};
  for (int row = y; row < y + partHeight; ++row) {
    for (int column = x; column < x + partWidth; ++column) result.pixels.push_back(at(column, row));
  }
  return result;
}

void Picture::writePpm(const std::string& path) const {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << width << " " << height << "\n255\n";
  for (std::uint32_t pixel : pixels) {
    // Each narrowing to char keeps the low eight bits: 0x112233 is written as the bytes 11, 22,
    // 33.
    const char rgb[] = {char(pixel >> 16), char(pixel >> 8), char(pixel)};
    out.write(rgb, 3);
  }
}

Picture paintedClientArea(HWND window) {
  RECT client{};
  if (!GetClientRect(window, &client)) return Picture{};  // gone meanwhile
  HDC dc = GetDC(window);
  Picture picture = copyOf(dc, 0, 0, client.right, client.bottom);
  ReleaseDC(window, dc);
  return picture;
}

// The window answers when its program takes its messages: between steps, not while it is busy
// starting or sleeps (when it takes only paint messages). So it is asked until it answers, as
// long as it is there.
int windowDpi(HWND window) {
  const UINT message = RegisterWindowMessageA("Pasken.Dpi");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (IsWindow(window) && std::chrono::steady_clock::now() < deadline) {
    DWORD_PTR dpi = 0;
    // Zero means a timeout or a failed send. One try may last five seconds, so the last can end a
    // little after the deadline.
    if (SendMessageTimeoutA(window, message, 0, 0, SMTO_NORMAL, 5000, &dpi) != 0) {
      return static_cast<int>(dpi);
    }
  }
  return 0;
}

GridFont windowFont(HWND window) {
  return mainWindowFont(gridFaceAmong(installedShiftJisFaces()), windowDpi(window), TextGrid::rows);
}

Picture paintedGridRow(const std::string& text, const GridFont& font) {
  const CellSize cell = font.cell();
  std::string row = text.substr(0, gridColumns);
  // Cut or filled to exactly 80 bytes, since ExtTextOutA below reads that many bytes and as many
  // advances.
  row.resize(gridColumns, ' ');
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  const int width = gridColumns * cell.width;
  // Made compatible with the screen, as a new memory context holds a monochrome bitmap and would
  // give another of that kind.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, cell.height);
  HGDIOBJ previousBitmap = SelectObject(dc, bitmap);
  HGDIOBJ previousFont = SelectObject(dc, font.handle());
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, RGB(255, 255, 255));
  SetBkMode(dc, OPAQUE);
  std::vector<INT> advances(gridColumns, cell.width);
  RECT cells{0, 0, width, cell.height};
  // ETO_OPAQUE fills the whole rectangle with the background, so no pixel of the new bitmap is
  // left undefined.
  ExtTextOutA(dc, 0, 0, ETO_OPAQUE | ETO_CLIPPED, &cells, row.data(), gridColumns, advances.data());
  Picture picture = copyOf(dc, 0, 0, width, cell.height);
  SelectObject(dc, previousFont);
  SelectObject(dc, previousBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return picture;
}

namespace {

// The row of `text` as painted, cut to what a client area of `width` shows (without the
// bottom eighth of its cells), with the pixel columns where its ink begins.
struct ExpectedRow {
  Picture row;
  int width = 0;
  int compared = 0;
  int inkLeft = 0;
};

ExpectedRow expectedRow(const std::string& text, int clientWidth, const GridFont& font) {
  const CellSize cell = font.cell();
  ExpectedRow expected{paintedGridRow(text, font)};
  expected.width = std::min(clientWidth, expected.row.width);
  // A cell 16 pixels high is compared over 16 - 2 - 1 = 13 pixel rows.
  expected.compared = cell.height - cell.height / 8 - 1;
  // Starts at the full width, meaning no ink, and shrinks to the leftmost column that is not
  // white. Lowering it also ends the inner loop, so later pixel rows are searched only left of the
  // best column.
  expected.inkLeft = expected.row.width;
  for (int y = 0; y < expected.row.height; ++y) {
    for (int x = 0; x < expected.inkLeft; ++x) {
      if (expected.row.at(x, y) != 0xFFFFFF) expected.inkLeft = x;
    }
  }
  return expected;
}

}  // namespace

std::optional<RowInView> findPaintedRow(const Picture& clientArea, const std::string& text,
                                        const GridFont& font) {
  const ExpectedRow expected = expectedRow(text, clientArea.width, font);
  // `left` is the horizontal scroll position tried. A client area 600 pixels wide on a 640 pixel
  // row allows 0 to 40, and no further than the first ink, which must stay in view.
  for (int left = 0; left + expected.width <= expected.row.width && left <= expected.inkLeft;
       ++left) {
    // A slice that ends before the ink is blank and would match any empty stretch of the window.
    if (left + expected.width <= expected.inkLeft) continue;
    const Picture visible = expected.row.part(left, 0, expected.width, expected.compared);
    // The full cell height must fit, though less is compared, so a row cut off at the bottom does
    // not count.
    for (int top = 0; top + expected.row.height <= clientArea.height; ++top) {
      if (holdsAt(clientArea, visible, 0, top)) return RowInView{top, left};
    }
  }
  return std::nullopt;
}

bool paintsRowAt(const Picture& clientArea, const std::string& text, RowInView where,
                 const GridFont& font) {
  const ExpectedRow expected = expectedRow(text, clientArea.width, font);
  // These bounds keep holdsAt and part inside their pictures; a place that no longer fits, as
  // after a resize, is simply not a match.
  if (where.top < 0 || where.top + expected.row.height > clientArea.height) return false;
  if (where.left < 0 || where.left + expected.width > expected.row.width) return false;
  return holdsAt(clientArea, expected.row.part(where.left, 0, expected.width, expected.compared), 0,
                 where.top);
}

}  // namespace pasken::test
