// The main window on Windows: a top-level window that paints the main window's 80 by 24 text
// grid in a fixed-pitch Shift_JIS font and takes typed keys. Its messages are processed only when
// the program asks (statement boundaries and waits for keys), as the window of a one-thread program
// is; while the program sleeps it still paints. The view of a grid larger than the client area
// follows the cursor.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>
#include <string>

#include "channels/console/console_device.h"
#include "channels/console/key_queue.h"
#include "channels/console/text_grid.h"
#include "channels/console/window_messages.h"
#include "channels/errors/program_end.h"
#include "channels/errors/runtime_error.h"

namespace pasken {

namespace {

constexpr const char* windowClassName = "PaskenMainWindow";
constexpr const char* caption = "Pasken";
constexpr int windowLeft = 132;
constexpr int windowTop = 132;
constexpr int windowWidth = 648;
constexpr int windowHeight = 459;
constexpr int fontPoints = 18;
constexpr const char* fontFace = "FixedSys";
// The program's icon among pasken.exe's resources (packaging/windows/pasken.rc.in).
constexpr WORD programIconId = 1;
// The runtime's error for a main window that does not exist.
constexpr int windowMissing = 1000;

using Clock = std::chrono::steady_clock;
// Between statements the window's messages are processed at most this often. Asking the
// system for them is not cheap everywhere (under wine every call goes to its server and takes
// about 20 microseconds, the work of a hundred statements or more), and a user can neither see
// nor feel a few milliseconds.
constexpr auto messageInterval = std::chrono::milliseconds(10);

// The least change of a view of `page` pixels from `position` on, within an extent of
// `extent` pixels, that shows the `size` pixels from `cell` on.
int viewShowing(int position, int cell, int size, int page, int extent) {
  if (cell + size > position + page) position = cell + size - page;
  if (cell < position) position = cell;
  return std::clamp(position, 0, std::max(0, extent - page));
}

// The message through which another program (the tests, a screen reader) reads the grid the
// window paints: wParam is row * 80 + column, the result the 8 bytes of that row from that
// column on.
constexpr const char* gridBytesMessageName = "Pasken.GridBytes";

// The key codes that editing keys enter the key queue as; keys that type a character come as
// WM_CHAR instead.
int editingKeyCode(WPARAM virtualKey) {
  bool shift = GetKeyState(VK_SHIFT) < 0;
  switch (virtualKey) {
    case VK_LEFT:
      return key::left;
    case VK_RIGHT:
      return key::right;
    case VK_UP:
      return key::up;
    case VK_DOWN:
      return key::down;
    case VK_DELETE:
      return key::deleteKey;
    case VK_INSERT:
      return key::insert;
    case VK_HOME:
      return shift ? key::clear : key::home;
    case VK_CLEAR:
      return key::clear;
    case VK_PRIOR:
      return key::pageUp;
    case VK_NEXT:
      return key::pageDown;
    case VK_END:
      return key::end;
  }
  if (virtualKey >= VK_F1 && virtualKey <= VK_F12) return key::functionKey;
  return -1;
}

// How the program was started: normal, minimized or maximized.
int startupShowCommand() {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  GetStartupInfoA(&startup);
  return (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWDEFAULT;
}

// The message box title: the program's file name without its extension, and ".EXE".
std::string programTitle() {
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string name(path, length);
  name = name.substr(name.find_last_of("\\/") + 1);
  return name.substr(0, name.find_last_of('.')) + ".EXE";
}

class WindowConsole final : public ConsoleDevice {
 public:
  WindowConsole();
  ~WindowConsole() override;

  void show(const TextGrid& grid, std::string_view written) override;
  void moveCursor(const TextGrid& grid, int rowsDown) override;
  void pollKeys(KeyQueue& queue) override;
  void waitForKeys(KeyQueue& queue) override;
  void beep() override { MessageBeep(MB_OK); }
  void sleepMilliseconds(unsigned milliseconds) override;
  bool keepsTextAfterEnd() const override { return false; }

 private:
  static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM w, LPARAM l);
  LRESULT handle(UINT message, WPARAM w, LPARAM l);

  // Processes every pending message; a closed window is noted in closed_.
  void processMessages();
  void takeTypedKeys(KeyQueue& queue);
  void createFont();
  void paint();
  void updateScrollBars();
  void setScrollRange(int bar, bool shown, int extent, int page, int& position);
  void scroll(int bar, WPARAM request);
  void scrollTo(int x, int y);
  void scrollToCursor();
  void placeCaret();
  LRESULT gridBytes(WPARAM position) const;
  std::string rowText(int row) const;
  [[noreturn]] void endAfterClosing();

  HWND window_ = nullptr;
  HFONT font_ = nullptr;
  int cellWidth_ = 0;
  int cellHeight_ = 0;
  int scrollX_ = 0;
  int scrollY_ = 0;
  UINT gridBytesMessage_ = 0;
  bool updatingScrollBars_ = false;
  const TextGrid* grid_ = nullptr;  // the main window's, once it shows anything
  std::deque<std::uint8_t> typed_;
  Clock::time_point lastMessages_;
  bool closed_ = false;
  std::string shownAfterClosing_;  // what was to be shown when the window had gone
};

WindowConsole::WindowConsole() {
  gridBytesMessage_ = RegisterWindowMessageA(gridBytesMessageName);
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = windowProcedure;
  windowClass.hInstance = instance;
  // Test programs that open the window have no icon of their own.
  windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(programIconId));
  if (!windowClass.hIcon) windowClass.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = windowClassName;
  RegisterClassA(&windowClass);
  createFont();
  window_ = CreateWindowExA(0, windowClassName, caption, WS_OVERLAPPEDWINDOW, windowLeft, windowTop,
                            windowWidth, windowHeight, nullptr, nullptr, instance, this);
  if (!window_) fail(windowMissing);
  ShowWindow(window_, startupShowCommand());
  UpdateWindow(window_);
}

WindowConsole::~WindowConsole() {
  grid_ = nullptr;  // the main window and its grid may be gone already
  if (window_) DestroyWindow(window_);
  if (font_) DeleteObject(font_);
}

void WindowConsole::createFont() {
  HDC screen = GetDC(nullptr);
  int height = -MulDiv(fontPoints, GetDeviceCaps(screen, LOGPIXELSY), 72);
  font_ = CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                      FIXED_PITCH | FF_MODERN, fontFace);
  HGDIOBJ previous = SelectObject(screen, font_);
  TEXTMETRICA metrics;
  GetTextMetricsA(screen, &metrics);
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  // A cell is at most half as wide as it is high, so that a double-byte character fills a
  // square of two cells: the face's own width when it is fixed-pitch (TMPF_FIXED_PITCH set
  // means variable pitch) and no wider, else that fixed width.
  cellHeight_ = metrics.tmHeight;
  int halfHeight = (metrics.tmHeight + 1) / 2;
  bool fixedPitch = !(metrics.tmPitchAndFamily & TMPF_FIXED_PITCH);
  cellWidth_ = fixedPitch ? std::min<int>(metrics.tmAveCharWidth, halfHeight) : halfHeight;
}

LRESULT CALLBACK WindowConsole::windowProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    auto* console =
        static_cast<WindowConsole*>(reinterpret_cast<CREATESTRUCTA*>(l)->lpCreateParams);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(console));
    console->window_ = window;
  }
  auto* console = reinterpret_cast<WindowConsole*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!console) return DefWindowProcA(window, message, w, l);
  return console->handle(message, w, l);
}

LRESULT WindowConsole::handle(UINT message, WPARAM w, LPARAM l) {
  if (message == gridBytesMessage_ && gridBytesMessage_ != 0) return gridBytes(w);
  switch (message) {
    case WM_PAINT:
      paint();
      return 0;
    case WM_SIZE:
      updateScrollBars();
      return 0;
    case WM_HSCROLL:
      scroll(SB_HORZ, w);
      return 0;
    case WM_VSCROLL:
      scroll(SB_VERT, w);
      return 0;
    case WM_CHAR:
      typed_.push_back(static_cast<std::uint8_t>(w));
      return 0;
    case WM_KEYDOWN: {
      int code = editingKeyCode(w);
      if (code < 0) break;
      typed_.push_back(static_cast<std::uint8_t>(code));
      return 0;
    }
    case WM_SYSKEYDOWN:  // F10 comes as a system key: it would open the menu, which a
                         // console has none of
      if (w != VK_F10) break;
      typed_.push_back(key::functionKey);
      return 0;
    case WM_SETFOCUS:
      CreateCaret(window_, nullptr, cellWidth_, cellHeight_ / 8 + 1);
      placeCaret();
      ShowCaret(window_);
      return 0;
    case WM_KILLFOCUS:
      DestroyCaret();
      return 0;
    case WM_DESTROY:
      window_ = nullptr;
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(window_, message, w, l);
}

void WindowConsole::paint() {
  PAINTSTRUCT painting;
  HDC dc = BeginPaint(window_, &painting);
  HGDIOBJ previous = SelectObject(dc, font_);
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, RGB(255, 255, 255));
  SetBkMode(dc, OPAQUE);
  // Every byte on its own cell, whatever widths the face gives its glyphs.
  INT advances[TextGrid::columns];
  for (INT& advance : advances) advance = cellWidth_;
  for (int row = 0; row < TextGrid::rows; ++row) {
    std::string text = rowText(row);
    RECT cells{-scrollX_, row * cellHeight_ - scrollY_, TextGrid::columns * cellWidth_ - scrollX_,
               (row + 1) * cellHeight_ - scrollY_};
    ExtTextOutA(dc, cells.left, cells.top, ETO_OPAQUE | ETO_CLIPPED, &cells, text.data(),
                static_cast<UINT>(text.size()), advances);
  }
  SelectObject(dc, previous);
  EndPaint(window_, &painting);
}

// Scroll bars only when the client area is smaller than the grid, and none while maximized.
// A bar takes room from the other direction, so both are decided on the area without bars,
// and the ranges come from the client area that the bars shown leave.
void WindowConsole::updateScrollBars() {
  if (updatingScrollBars_) return;  // showing or hiding a bar resizes the client area again
  updatingScrollBars_ = true;
  const int gridWidth = TextGrid::columns * cellWidth_;
  const int gridHeight = TextGrid::rows * cellHeight_;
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
  setScrollRange(SB_HORZ, across, gridWidth, client.right, scrollX_);
  setScrollRange(SB_VERT, down, gridHeight, client.bottom, scrollY_);
  updatingScrollBars_ = false;
  placeCaret();
  InvalidateRect(window_, nullptr, TRUE);
}

// A hidden bar gets a page that covers its range, which keeps it hidden.
void WindowConsole::setScrollRange(int bar, bool shown, int extent, int page, int& position) {
  position = shown ? std::clamp(position, 0, std::max(0, extent - page)) : 0;
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMax = shown ? extent - 1 : 0;
  info.nPage = shown ? static_cast<UINT>(page) : 1;
  info.nPos = position;
  SetScrollInfo(window_, bar, &info, TRUE);
}

void WindowConsole::scroll(int bar, WPARAM request) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(window_, bar, &info);
  int line = bar == SB_HORZ ? cellWidth_ : cellHeight_;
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
    scrollTo(position, scrollY_);
  } else {
    scrollTo(scrollX_, position);
  }
}

void WindowConsole::scrollTo(int x, int y) {
  if (x == scrollX_ && y == scrollY_) return;
  for (auto [bar, position] : {std::pair{SB_HORZ, x}, std::pair{SB_VERT, y}}) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(window_, bar, &info, TRUE);
  }
  scrollX_ = x;
  scrollY_ = y;
  placeCaret();
  InvalidateRect(window_, nullptr, TRUE);
}

// The view follows the cursor: its cell (the last one, for the column behind it) in view.
void WindowConsole::scrollToCursor() {
  if (!window_ || !grid_ || IsZoomed(window_)) return;
  RECT client;
  GetClientRect(window_, &client);
  const GridPosition cursor = grid_->cursor();
  const int column = std::min(cursor.column, TextGrid::columns - 1);
  scrollTo(viewShowing(scrollX_, column * cellWidth_, cellWidth_, client.right,
                       TextGrid::columns * cellWidth_),
           viewShowing(scrollY_, cursor.row * cellHeight_, cellHeight_, client.bottom,
                       TextGrid::rows * cellHeight_));
}

std::string WindowConsole::rowText(int row) const {
  return grid_ ? grid_->rowText(row) : std::string(TextGrid::columns, ' ');
}

void WindowConsole::placeCaret() {
  if (!window_ || !grid_) return;
  GridPosition cursor = grid_->cursor();
  SetCaretPos(cursor.column * cellWidth_ - scrollX_,
              (cursor.row + 1) * cellHeight_ - cellHeight_ / 8 - 1 - scrollY_);
}

LRESULT WindowConsole::gridBytes(WPARAM position) const {
  int row = static_cast<int>(position / TextGrid::columns);
  int column = static_cast<int>(position % TextGrid::columns);
  if (row >= TextGrid::rows) return 0;
  std::string text = rowText(row).substr(column, sizeof(LRESULT));
  LRESULT bytes = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    bytes |= static_cast<LRESULT>(static_cast<unsigned char>(text[i])) << (8 * i);
  return bytes;
}

// The grid has changed; the window paints it when it next processes its messages.
void WindowConsole::show(const TextGrid& grid, std::string_view written) {
  if (closed_) {
    shownAfterClosing_ += written;
    return;
  }
  grid_ = &grid;
  InvalidateRect(window_, nullptr, FALSE);
  scrollToCursor();
  placeCaret();
}

void WindowConsole::moveCursor(const TextGrid& grid, int) {
  grid_ = &grid;
  scrollToCursor();
  placeCaret();
}

void WindowConsole::processMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      closed_ = true;
      break;
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  lastMessages_ = Clock::now();
}

// A key read brings the cursor back into view, wherever the user scrolled meanwhile.
void WindowConsole::takeTypedKeys(KeyQueue& queue) {
  if (typed_.empty()) return;
  for (std::uint8_t code : typed_) queue.push(code);
  typed_.clear();
  scrollToCursor();
}

void WindowConsole::pollKeys(KeyQueue& queue) {
  if (closed_) endAfterClosing();
  if (Clock::now() - lastMessages_ < messageInterval) return;
  processMessages();
  takeTypedKeys(queue);
  if (closed_) endAfterClosing();
}

// The messages are processed before each wait, so the window has painted all there is to
// see (a paint comes when no other message is left) when the program waits.
void WindowConsole::waitForKeys(KeyQueue& queue) {
  for (;;) {
    if (closed_) endAfterClosing();
    processMessages();
    takeTypedKeys(queue);
    if (closed_) endAfterClosing();
    if (!queue.empty()) return;
    WaitMessage();
  }
}

// The window shows all that was written before the wait and goes on painting while it lasts
// (when it is uncovered, say); no other message is taken, so keys typed meanwhile wait for the
// next statement boundary, and a close for the end of the wait.
void WindowConsole::sleepMilliseconds(unsigned milliseconds) {
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_PAINT))
      DispatchMessageA(&message);
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
    if (left <= 0) return;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left), QS_PAINT);
  }
}

// Once the window has gone, what the program still had to show (the report of an error when
// it ends) appears in a message box, which takes the place of the wait for a key; the program
// ends when the box is dismissed.
void WindowConsole::endAfterClosing() {
  std::string shown = std::move(shownAfterClosing_);
  shownAfterClosing_.clear();
  if (shown.ends_with(windowMessage::pressAnyKey))
    shown.resize(shown.size() - windowMessage::pressAnyKey.size());
  std::string text;
  for (char byte : shown) {
    if (byte == '\r' || (byte == '\n' && text.empty())) continue;
    text += byte;
  }
  if (!text.empty())
    MessageBoxA(nullptr, text.c_str(), programTitle().c_str(), MB_OK | MB_ICONEXCLAMATION);
  throw ProgramEnd{exitStatus::interrupted};
}

}  // namespace

std::unique_ptr<ConsoleDevice> openProcessConsole() { return std::make_unique<WindowConsole>(); }

}  // namespace pasken
