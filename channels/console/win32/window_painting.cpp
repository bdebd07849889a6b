/*
 * Draws the grid row by row as opaque text shifted by the scroll origin, and sets the caret by the
 * same cell size and origin, so that the mark stays under its character however the view is
 * scrolled.
 */
#include "channels/console/win32/window_painting.h"

#include <string>

namespace pasken {

void paintGrid(HWND window, const TextGrid* grid, const GridFont& font, POINT origin,
               std::string_view notice) {
  PAINTSTRUCT painting;
  HDC dc = BeginPaint(window, &painting);
  HGDIOBJ previous = SelectObject(dc, font.handle());
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, RGB(255, 255, 255));
  SetBkMode(dc, OPAQUE);
  const CellSize cell = font.cell();
  // Every byte on its own cell, whatever widths the face gives its glyphs.
  INT advances[TextGrid::columns];
  for (INT& advance : advances) advance = cell.width;
  const int rows = TextGrid::rows + (notice.empty() ? 0 : 1);
  for (int row = 0; row < rows; ++row) {
    std::string text = row == TextGrid::rows ? std::string(notice.substr(0, TextGrid::columns))
                       : grid                ? grid->rowText(row)
                                             : std::string();
    // Padded so that there is one byte for each entry of advances; without a grid the row comes
    // out blank.
    text.resize(TextGrid::columns, ' ');
    RECT cells{-origin.x, row * cell.height - origin.y, TextGrid::columns * cell.width - origin.x,
               (row + 1) * cell.height - origin.y};
    ExtTextOutA(dc, cells.left, cells.top, ETO_OPAQUE | ETO_CLIPPED, &cells, text.data(),
                static_cast<UINT>(text.size()), advances);
  }
  SelectObject(dc, previous);
  EndPaint(window, &painting);
}

void createCaret(HWND window, CellSize cell) {
  CreateCaret(window, nullptr, cell.width, cell.height / 8 + 1);
}

// With cells 24 high the caret is 4 high and its top lies 20 below the cell's top, so it ends at
// the cell's lower edge.
void placeCaret(GridPosition cursor, CellSize cell, POINT origin) {
  SetCaretPos(cursor.column * cell.width - origin.x,
              (cursor.row + 1) * cell.height - cell.height / 8 - 1 - origin.y);
}

}  // namespace pasken
