// Where the main window stands and how large it is, in the pixels of a screen of a given DPI:
// the place and outer size of a window of 96 DPI, 648 by 459 pixels at (132, 132), scaled to
// the screen's DPI as Windows scales a program that knows nothing of DPI, but without its
// blur, and kept within the screen's work area.
#pragma once

#include <windows.h>

namespace pasken {

// An ordinary top-level window: caption, system menu, sizing border, minimize and maximize boxes.
inline constexpr DWORD mainWindowStyle = WS_OVERLAPPEDWINDOW;

// The DPI of the screen that shows `window`: the monitor's for a program aware of each
// monitor's DPI (Windows 10 and later), else the system's.
int dpiOf(HWND window);

// The window's place and outer size when the program starts, at `dpi`.
RECT firstPlacement(int dpi);
// `placement` moved, and shrunk when it is larger, so that it lies within the work area of the
// monitor it is most on.
RECT withinWorkArea(RECT placement);
// The client area of a main window of outer size `outer` at `dpi`, without scroll bars.
SIZE clientAreaOf(SIZE outer, int dpi);

}  // namespace pasken
