// What the main window paints: the grid's rows black on white in its face, every byte on a
// cell of its own, a line of notice below them when there is one, and the cursor's mark (the
// caret) under the cursor's cell.
#pragma once

#include <windows.h>

#include <string_view>

#include "channels/console/text_grid.h"
#include "channels/console/win32/window_font.h"

namespace pasken {

// Paints the damaged part of `window`'s client area (between BeginPaint and EndPaint): the
// grid's rows, or blank rows while there is no grid yet, then `notice` (none when empty) on
// the row below them, with the grid's pixel `origin` at the client area's top left.
void paintGrid(HWND window, const TextGrid* grid, const GridFont& font, POINT origin,
               std::string_view notice);

// The caret of `window`, which has the keyboard focus: a bar under a cell.
void createCaret(HWND window, CellSize cell);
// Puts the caret under the grid's cell `cursor`, the grid's `origin` at the top left.
void placeCaret(GridPosition cursor, CellSize cell, POINT origin);

}  // namespace pasken
