// The face the main window paints its grid in, and the size of the grid's cells in it: a
// fixed-pitch face with the Shift_JIS character set, at the largest size (at most 18 points)
// at which the whole grid fits the client area of the window at its first size.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace pasken {

struct CellSize {
  int width = 0;
  int height = 0;
  bool operator==(const CellSize&) const = default;
};

// A face the system has for the Shift_JIS character set, as its font enumeration gives it.
struct InstalledFace {
  std::wstring name;
  bool fixedPitch = false;
  bool raster = false;  // drawn from bitmaps of a few sizes only
};

// The faces the system has for the Shift_JIS character set.
std::vector<InstalledFace> installedShiftJisFaces();
// The face among `faces` that the grid is painted in: a fixed-pitch face written across (not
// one of the vertical faces, named with "@"), Windows' own Gothic first, then the other
// well-known Japanese faces, then any other, scalable before raster, by name; nothing when
// no face has fixed pitch.
std::optional<std::wstring> gridFaceAmong(const std::vector<InstalledFace>& faces);

class GridFont {
 public:
  // `face` (nothing: the system's fixed-pitch face, which shows no Japanese) at the largest
  // size, from 18 points at `dpi` down to the least size that still reads well, at which a
  // grid of `rows` rows of 80 cells fits `area`; at that least size when none does.
  GridFont(const std::optional<std::wstring>& face, int dpi, SIZE area, int rows);
  ~GridFont();
  GridFont(GridFont&& other) noexcept;
  GridFont& operator=(GridFont&& other) noexcept;

  HFONT handle() const { return font_; }
  CellSize cell() const { return cell_; }

 private:
  HFONT font_ = nullptr;
  CellSize cell_;
};

// The main window's font at `dpi`, for a grid of `rows` rows: `face` fitted to the client area
// of the window's first size there (window_placement.h).
GridFont mainWindowFont(const std::optional<std::wstring>& face, int dpi, int rows);

}  // namespace pasken
