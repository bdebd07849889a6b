#include "channels/console/win32/window_scrolling.h"

#include <algorithm>
#include <utility>

namespace pasken {

namespace {

// The least change of a view of `page` pixels from `position` on, within an extent of
// `extent` pixels, that shows the `size` pixels from `cell` on.
int viewShowing(int position, int cell, int size, int page, int extent) {
  if (cell + size > position + page) position = cell + size - page;
  if (cell < position) position = cell;
  return std::clamp(position, 0, std::max(0, extent - page));
}

}  // namespace

// Scroll bars only when the client area is smaller than the grid, and none while maximized.
// A bar takes room from the other direction, so both are decided on the area without bars,
// and the ranges come from the client area that the bars shown leave.
void GridScrolling::fitClientArea() {
  if (fitting_) return;  // showing or hiding a bar resizes the client area again
  fitting_ = true;
  const int gridWidth = TextGrid::columns * cell_.width;
  const int gridHeight = TextGrid::rows * cell_.height;
  const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
  const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
  RECT client;
  GetClientRect(window_, &client);
  const LONG style = GetWindowLongA(window_, GWL_STYLE);
  const int width = client.right + ((style & WS_VSCROLL) ? barWidth : 0);
  const int height = client.bottom + ((style & WS_HSCROLL) ? barHeight : 0);
  bool across = false;
  bool down = false;
  if (!IsZoomed(window_)) {
    across = gridWidth > width;
    down = gridHeight > height - (across ? barHeight : 0);
    across = gridWidth > width - (down ? barWidth : 0);
  }
  ShowScrollBar(window_, SB_HORZ, across);
  ShowScrollBar(window_, SB_VERT, down);
  GetClientRect(window_, &client);
  setRange(SB_HORZ, across, gridWidth, client.right, x_);
  setRange(SB_VERT, down, gridHeight, client.bottom, y_);
  fitting_ = false;
  InvalidateRect(window_, nullptr, TRUE);
}

// A hidden bar gets a page that covers its range, which keeps it hidden.
void GridScrolling::setRange(int bar, bool shown, int extent, int page, int& position) {
  position = shown ? std::clamp(position, 0, std::max(0, extent - page)) : 0;
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMax = shown ? extent - 1 : 0;
  info.nPage = shown ? static_cast<UINT>(page) : 1;
  info.nPos = position;
  SetScrollInfo(window_, bar, &info, TRUE);
}

void GridScrolling::scroll(int bar, WPARAM request) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(window_, bar, &info);
  int line = bar == SB_HORZ ? cell_.width : cell_.height;
  int position = info.nPos;
  switch (LOWORD(request)) {
    case SB_LINELEFT:
      position -= line;
      break;
    case SB_LINERIGHT:
      position += line;
      break;
    case SB_PAGELEFT:
      position -= static_cast<int>(info.nPage);
      break;
    case SB_PAGERIGHT:
      position += static_cast<int>(info.nPage);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      position = info.nTrackPos;
      break;
  }
  position = std::max(0, std::min(position, info.nMax - static_cast<int>(info.nPage) + 1));
  if (bar == SB_HORZ) {
    scrollTo(position, y_);
  } else {
    scrollTo(x_, position);
  }
}

void GridScrolling::scrollTo(int x, int y) {
  if (x == x_ && y == y_) return;
  for (auto [bar, position] : {std::pair{SB_HORZ, x}, std::pair{SB_VERT, y}}) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(window_, bar, &info, TRUE);
  }
  x_ = x;
  y_ = y;
  InvalidateRect(window_, nullptr, TRUE);
}

void GridScrolling::showCursor(GridPosition cursor) {
  if (!window_ || IsZoomed(window_)) return;
  RECT client;
  GetClientRect(window_, &client);
  const int column = std::min(cursor.column, TextGrid::columns - 1);
  scrollTo(viewShowing(x_, column * cell_.width, cell_.width, client.right,
                       TextGrid::columns * cell_.width),
           viewShowing(y_, cursor.row * cell_.height, cell_.height, client.bottom,
                       TextGrid::rows * cell_.height));
}

}  // namespace pasken
