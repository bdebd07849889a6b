#include "channels/console/win32/window_scrolling.h"

#include <algorithm>
#include <utility>

namespace pasken {

namespace {

// A stretch of pixels along one direction of the grid: [first, end).
struct Span {
  int first = 0;
  int end = 0;
};

// The least change of a view of `page` pixels from `position` on that shows `span`.
int showing(int position, Span span, int page) {
  if (span.end > position + page) position = span.end - page;
  if (span.first < position) position = span.first;
  return position;
}

// The least change of the view that shows `must` and, when it fits the page, all of `wanted`
// (which holds `must`), within an extent of `extent` pixels.
int viewShowing(int position, Span must, Span wanted, int page, int extent) {
  position = showing(position, must, page);
  if (wanted.end - wanted.first <= page) position = showing(position, wanted, page);
  return std::clamp(position, 0, std::max(0, extent - page));
}

Span cells(int first, int last, int size) { return {first * size, (last + 1) * size}; }

}  // namespace

void ViewTarget::wrote(std::string_view written, GridPosition cursor) {
  GridPosition at = cursor_;
  for (char byte : written) {
    if (byte == '\r') {
      at.column = 0;
    } else if (byte == '\n') {
      if (at.row + 1 < TextGrid::rows) {
        ++at.row;
      } else if (lastWritten_) {
        --lastWritten_->row;  // the grid scrolled up under it
      }
    } else {
      lastWritten_ = at;
      ++at.column;
    }
  }
  cursor_ = cursor;
}

void GridScrolling::setCell(CellSize cell) {
  if (cell_.width > 0 && cell_.height > 0) {
    x_ = x_ / cell_.width * cell.width;
    y_ = y_ / cell_.height * cell.height;
  }
  cell_ = cell;
}

// Scroll bars only when the client area is smaller than the grid, and none while maximized.
// A bar takes room from the other direction, so both are decided on the area without bars,
// and the ranges come from the client area that the bars shown leave.
bool GridScrolling::fitClientArea() {
  if (fitting_) return false;
  fitting_ = true;
  const int gridWidth = TextGrid::columns * cell_.width;
  const int gridHeight = rows_ * cell_.height;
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
  return true;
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
  scrollBarTo(bar, position);
}

void GridScrolling::turnWheel(int bar, int delta) {
  int& turned = bar == SB_HORZ ? wheelAcross_ : wheelDown_;
  turned += delta;
  const int notches = turned / WHEEL_DELTA;
  turned -= notches * WHEEL_DELTA;
  if (notches == 0) return;
  UINT perNotch = 3;
  SystemParametersInfoA(bar == SB_HORZ ? SPI_GETWHEELSCROLLCHARS : SPI_GETWHEELSCROLLLINES, 0,
                        &perNotch, 0);
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(window_, bar, &info);
  const int line = bar == SB_HORZ ? cell_.width : cell_.height;
  const int step = perNotch == WHEEL_PAGESCROLL ? static_cast<int>(info.nPage)
                                                : static_cast<int>(perNotch) * line;
  scrollBarTo(bar, info.nPos - notches * step);
}

void GridScrolling::scrollBarTo(int bar, int position) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(window_, bar, &info);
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

void GridScrolling::show(const ViewTarget& target) {
  if (!window_ || IsZoomed(window_) || IsIconic(window_)) return;
  RECT client;
  GetClientRect(window_, &client);
  const GridPosition cursor = target.cursor();
  const GridPosition written = target.lastWritten().value_or(cursor);
  const int cursorColumn = std::min(cursor.column, TextGrid::columns - 1);
  const bool freshLineBelow = cursor.column == 0 && written.row < cursor.row;
  const int mustColumn = freshLineBelow ? written.column : cursorColumn;
  const int firstRow = std::clamp(std::min(cursor.row, written.row), 0, TextGrid::rows - 1);
  const int lastRow = std::max(cursor.row, written.row);
  scrollTo(
      viewShowing(x_, cells(mustColumn, mustColumn, cell_.width),
                  cells(std::min(cursorColumn, written.column),
                        std::max(cursorColumn, written.column), cell_.width),
                  client.right, TextGrid::columns * cell_.width),
      viewShowing(y_, cells(cursor.row, cursor.row, cell_.height),
                  cells(firstRow, lastRow, cell_.height), client.bottom, rows_ * cell_.height));
}

}  // namespace pasken
