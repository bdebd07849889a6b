/*
 * Turns a DPI into the main window's first rectangle and into the room inside its frame.
 * firstPlacement scales a size designed for 96 DPI; the window is created there once
 * withinWorkArea has shrunk or moved it, while the font is fitted to what clientAreaOf leaves of
 * the unshrunk size.
 */
#include "channels/console/win32/window_placement.h"

#include <algorithm>

namespace pasken {

namespace {

constexpr int designDpi = 96;
constexpr int windowLeft = 132;
constexpr int windowTop = 132;
constexpr int windowWidth = 648;
constexpr int windowHeight = 459;

// The functions of Windows 10 for each monitor's DPI, looked up so that the program still
// starts on the Windows versions before them.
using DpiForWindow = UINT(WINAPI*)(HWND);
using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

template <typename Function>
Function user32Function(const char* name) {
  // Null when this Windows lacks the function, so each caller tests the pointer before use.
  return reinterpret_cast<Function>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), name)));
}

int scaled(int pixels, int dpi) { return MulDiv(pixels, dpi, designDpi); }

}  // namespace

int dpiOf(HWND window) {
  static const auto dpiForWindow = user32Function<DpiForWindow>("GetDpiForWindow");
  if (dpiForWindow && window) {
    if (const UINT dpi = dpiForWindow(window)) return static_cast<int>(dpi);
  }
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

// At 144 DPI: left and top 198, width 972, height 689 (688.5 rounded up).
RECT firstPlacement(int dpi) {
  const int left = scaled(windowLeft, dpi);
  const int top = scaled(windowTop, dpi);
  return {left, top, left + scaled(windowWidth, dpi), top + scaled(windowHeight, dpi)};
}

RECT withinWorkArea(RECT placement) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoA(MonitorFromRect(&placement, MONITOR_DEFAULTTONEAREST), &monitor))
    return placement;
  const RECT& work = monitor.rcWork;
  // The size is cut to the work area first: otherwise clamp's upper bound could fall below its
  // lower one, which is undefined.
  const LONG width = std::min(placement.right - placement.left, work.right - work.left);
  const LONG height = std::min(placement.bottom - placement.top, work.bottom - work.top);
  const LONG left = std::clamp(placement.left, work.left, work.right - width);
  const LONG top = std::clamp(placement.top, work.top, work.bottom - height);
  return {left, top, left + width, top + height};
}

SIZE clientAreaOf(SIZE outer, int dpi) {
  static const auto adjustForDpi = user32Function<AdjustForDpi>("AdjustWindowRectExForDpi");
  // Adjusting an empty client rectangle leaves the frame alone, so its extent is the thickness of
  // both opposite sides together.
  RECT frame{0, 0, 0, 0};
  if (adjustForDpi) {
    adjustForDpi(&frame, mainWindowStyle, FALSE, 0, static_cast<UINT>(dpi));
  } else {
    AdjustWindowRectEx(&frame, mainWindowStyle, FALSE, 0);
  }
  return {outer.cx - (frame.right - frame.left), outer.cy - (frame.bottom - frame.top)};
}

}  // namespace pasken
