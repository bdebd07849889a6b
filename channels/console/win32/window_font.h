// The face the main window paints its grid in, and the size of the grid's cells in it.
#pragma once

#include <windows.h>

namespace pasken {

struct CellSize {
  int width = 0;
  int height = 0;
};

class GridFont {
 public:
  // The fixed-pitch face "FixedSys" at 18 points with the Shift_JIS character set, as the
  // system supplies it for the screen.
  GridFont();
  ~GridFont();
  GridFont(const GridFont&) = delete;
  GridFont& operator=(const GridFont&) = delete;

  HFONT handle() const { return font_; }
  CellSize cell() const { return cell_; }

 private:
  HFONT font_ = nullptr;
  CellSize cell_;
};

}  // namespace pasken
