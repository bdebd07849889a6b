// A window as a user sees it: the pixels it has painted, read back from it, and the pixels
// that a row of the main window's grid must show, drawn here in the window's face, for tests
// that look at what is on the screen rather than at what the program holds.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "channels/console/win32/window_font.h"

namespace pasken::test {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row from the top

  std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
  // The `width` by `height` pixels from (x, y) on.
  Picture part(int x, int y, int width, int height) const;
  bool operator==(const Picture&) const = default;
  // As a portable pixmap (PPM), for a look at what a failing test saw.
  void writePpm(const std::string& path) const;
};

// The client area of `window` as it has painted it; no pixels once the window is gone.
Picture paintedClientArea(HWND window);

// The DPI that the main window `window` (of any process) has taken its size and face for, as
// it tells through its "Pasken.Dpi" message; 0 when it does not answer within a minute or is
// gone.
int windowDpi(HWND window);
// The face and cells the main window `window` paints its grid in: the program's own choice
// (channels/console/win32/window_font.h) for the window's DPI.
GridFont windowFont(HWND window);

// A grid row of `text` (Shift_JIS, padded with blanks to 80 bytes) as the main window paints
// it: black on white in `font`, every byte on a cell of its own.
Picture paintedGridRow(const std::string& text, const GridFont& font);

// Where the client area shows a grid row of `text` painted in `font`, whole in height and with
// the first character of its text in view, as the client area's top of that row and the
// grid's pixel column at the client area's left edge; nothing when it shows no such row. The
// bottom eighth of a row is not compared: the cursor's mark may stand there. `text` must not
// be blank.
struct RowInView {
  int top = 0;
  int left = 0;
};
std::optional<RowInView> findPaintedRow(const Picture& clientArea, const std::string& text,
                                        const GridFont& font);
// True when the client area shows a grid row of `text` at `where`, compared as above.
bool paintsRowAt(const Picture& clientArea, const std::string& text, RowInView where,
                 const GridFont& font);

}  // namespace pasken::test
