// The main window's view of its grid: when the client area is smaller than the grid, the
// scroll bars and the mouse wheel reach the hidden part (no bars while the window is
// maximized), and the view keeps the cursor's line and the end of what was last written in
// sight. The view's position is the grid's pixel at the client area's top left.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

#include "channels/console/text_grid.h"
#include "channels/console/win32/window_font.h"

namespace pasken {

// What the view keeps in sight: the cursor's cell and the last cell that text was written to.
class ViewTarget {
 public:
  // `written`, laid out by the grid (printable bytes, CR to column 0, LF one row down and the
  // grid scrolled below its last row), was written at the cursor, which now stands at `cursor`.
  void wrote(std::string_view written, GridPosition cursor);
  // The cursor was moved to `cursor`.
  void moved(GridPosition cursor) { cursor_ = cursor; }

  GridPosition cursor() const { return cursor_; }
  std::optional<GridPosition> lastWritten() const { return lastWritten_; }

 private:
  GridPosition cursor_;
  std::optional<GridPosition> lastWritten_;
};

class GridScrolling {
 public:
  // A grid of `rows` rows (the text grid's, and a line of notice below it when there is one)
  // in cells of `cell`.
  GridScrolling(CellSize cell, int rows) : cell_(cell), rows_(rows) {}

  // The window whose client area shows the grid, once it exists.
  void setWindow(HWND window) { window_ = window; }
  // The cells have a new size (the DPI changed); the position keeps the same cell at the top
  // left.
  void setCell(CellSize cell);

  // Shows or hides the bars and sets their ranges for the client area as it now is; false
  // when it was called again while it did so (showing or hiding a bar resizes the client area).
  bool fitClientArea();
  // Follows the user's request `request` (WM_HSCROLL or WM_VSCROLL's wParam) on `bar`.
  void scroll(int bar, WPARAM request);
  // Follows a turn of the mouse wheel by `delta` (WHEEL_DELTA a notch) toward the grid's
  // top on SB_VERT, its left on SB_HORZ (negative: toward its bottom or right), by the lines
  // or characters a notch that the user's settings give.
  void turnWheel(int bar, int delta);
  // Moves the view as little as needed to show the cursor's cell and, as far as the client
  // area allows, the cells from there to the last one written (for a cursor that starts a
  // new line below it, that cell rather than the cursor's column). Not while the window is
  // maximized, when no bar is shown, nor while it is minimized, when it has no client area.
  void show(const ViewTarget& target);

  POINT origin() const { return {x_, y_}; }
  int rows() const { return rows_; }

 private:
  void setRange(int bar, bool shown, int extent, int page, int& position);
  // Moves the view on `bar` to `position`, as far as its range allows.
  void scrollBarTo(int bar, int position);
  void scrollTo(int x, int y);

  HWND window_ = nullptr;
  CellSize cell_;
  int rows_;
  int x_ = 0;
  int y_ = 0;
  int wheelAcross_ = 0;  // the parts of a notch turned and not yet scrolled
  int wheelDown_ = 0;
  bool fitting_ = false;
};

}  // namespace pasken
