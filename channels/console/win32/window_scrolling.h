// The main window's view of its grid: when the client area is smaller than the grid, the
// scroll bars reach the hidden part (none while the window is maximized), and the view can be
// made to show a cell. The view's position is the grid's pixel at the client area's top left.
#pragma once

#include <windows.h>

#include "channels/console/text_grid.h"
#include "channels/console/win32/window_font.h"

namespace pasken {

class GridScrolling {
 public:
  explicit GridScrolling(CellSize cell) : cell_(cell) {}

  // The window whose client area shows the grid, once it exists.
  void setWindow(HWND window) { window_ = window; }

  // Shows or hides the bars and sets their ranges for the client area as it now is.
  void fitClientArea();
  // Follows the user's request `request` (WM_HSCROLL or WM_VSCROLL's wParam) on `bar`.
  void scroll(int bar, WPARAM request);
  // Moves the view as little as needed to show the grid's cell `cursor` (the last one, for the
  // column behind it); not while the window is maximized, when no bar is shown.
  void showCursor(GridPosition cursor);

  POINT origin() const { return {x_, y_}; }

 private:
  void setRange(int bar, bool shown, int extent, int page, int& position);
  void scrollTo(int x, int y);

  HWND window_ = nullptr;
  CellSize cell_;
  int x_ = 0;
  int y_ = 0;
  bool fitting_ = false;
};

}  // namespace pasken
