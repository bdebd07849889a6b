#include "channels/console/win32/window_console.h"

#include <memory>

#include "channels/console/win32/window_keys.h"
#include "channels/console/win32/window_painting.h"
#include "channels/console/win32/window_placement.h"
#include "channels/console/window_messages.h"
#include "channels/errors/error_numbers.h"
#include "channels/errors/program_end.h"
#include "channels/errors/runtime_error.h"
#include "channels/process/program_name.h"

namespace pasken {

namespace {

constexpr const char* windowClassName = "PaskenMainWindow";
constexpr const char* caption = "Pasken";
// The program's icon among pasken.exe's resources (packaging/windows/pasken.rc.in).
constexpr WORD programIconId = 1;

// The line below the grid when the system has no face that shows Japanese: in ASCII, which
// any face shows.
constexpr std::string_view noJapaneseFaceNotice =
    "No fixed-pitch Japanese font is installed: Japanese text cannot be shown.";

// The message through which another program (the tests, a screen reader) reads the grid the
// window paints: wParam is row * 80 + column, the result the 8 bytes of that row from that
// column on.
constexpr const char* gridBytesMessageName = "Pasken.GridBytes";
// The message through which another program learns the DPI that the window's size and face are
// for (the result), and so the pixels of its cells.
constexpr const char* dpiMessageName = "Pasken.Dpi";

// How the program was started: normal, minimized or maximized.
int startupShowCommand() {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  GetStartupInfoA(&startup);
  return (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWDEFAULT;
}

void placeWindow(HWND window, const RECT& placement) {
  SetWindowPos(window, nullptr, placement.left, placement.top, placement.right - placement.left,
               placement.bottom - placement.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

WindowConsole::WindowConsole(std::optional<std::wstring> face)
    : face_(std::move(face)),
      rows_(TextGrid::rows + (face_ ? 0 : 1)),
      dpi_(dpiOf(nullptr)),
      font_(mainWindowFont(face_, dpi_, rows_)),
      scrolling_(font_.cell(), rows_) {
  gridBytesMessage_ = RegisterWindowMessageA(gridBytesMessageName);
  dpiMessage_ = RegisterWindowMessageA(dpiMessageName);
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
  const RECT placement = withinWorkArea(firstPlacement(dpi_));
  window_ = CreateWindowExA(0, windowClassName, caption, mainWindowStyle, placement.left,
                            placement.top, placement.right - placement.left,
                            placement.bottom - placement.top, nullptr, nullptr, instance, this);
  if (!window_) fail(error::windowMissing);
  // On a monitor whose DPI is not the system's the window takes that monitor's size.
  if (const int dpi = dpiOf(window_); dpi != dpi_) {
    useDpi(dpi);
    placeWindow(window_, withinWorkArea(firstPlacement(dpi)));
  }
  ShowWindow(window_, startupShowCommand());
  UpdateWindow(window_);
}

WindowConsole::~WindowConsole() {
  grid_ = nullptr;  // the main window and its grid may be gone already
  if (window_) DestroyWindow(window_);
}

LRESULT CALLBACK WindowConsole::windowProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    auto* console =
        static_cast<WindowConsole*>(reinterpret_cast<CREATESTRUCTA*>(l)->lpCreateParams);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(console));
    console->window_ = window;
    console->scrolling_.setWindow(window);
  }
  auto* console = reinterpret_cast<WindowConsole*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!console) return DefWindowProcA(window, message, w, l);
  return console->handle(message, w, l);
}

LRESULT WindowConsole::handle(UINT message, WPARAM w, LPARAM l) {
  if (message == gridBytesMessage_ && gridBytesMessage_ != 0) return gridBytes(w);
  if (message == dpiMessage_ && dpiMessage_ != 0) return dpi_;
  if (message == WM_CHAR || message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
    const std::optional<std::uint8_t> code = typedKeyCode(message, w, GetKeyState(VK_SHIFT) < 0);
    if (!code) return DefWindowProcA(window_, message, w, l);
    typed_.push_back(*code);
    return 0;
  }
  switch (message) {
    case WM_PAINT:
      paintGrid(window_, grid_, font_, scrolling_.origin(),
                face_ ? std::string_view() : noJapaneseFaceNotice);
      return 0;
    case WM_SIZE:
      // A minimized window has no client area to fit; it is fitted again when restored.
      if (w != SIZE_MINIMIZED) fitClientArea();
      return 0;
    case WM_DPICHANGED: {
      useDpi(HIWORD(w));
      placeWindow(window_, *reinterpret_cast<const RECT*>(l));
      fitClientArea();
      return 0;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
      scrolling_.scroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, w);
      placeCaret();
      return 0;
    case WM_MOUSEWHEEL:
      // With Shift the wheel scrolls across, as in other programs.
      scrolling_.turnWheel((GET_KEYSTATE_WPARAM(w) & MK_SHIFT) ? SB_HORZ : SB_VERT,
                           GET_WHEEL_DELTA_WPARAM(w));
      placeCaret();
      return 0;
    case WM_MOUSEHWHEEL:  // tilted to the right: a positive turn, toward the grid's right
      scrolling_.turnWheel(SB_HORZ, -GET_WHEEL_DELTA_WPARAM(w));
      placeCaret();
      return 0;
    case WM_SETFOCUS:
      createCaret(window_, font_.cell());
      placeCaret();
      ShowCaret(window_);
      return 0;
    case WM_KILLFOCUS:
      DestroyCaret();
      return 0;
    case WM_DESTROY:
      window_ = nullptr;
      scrolling_.setWindow(nullptr);
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(window_, message, w, l);
}

void WindowConsole::useDpi(int dpi) {
  dpi_ = dpi;
  font_ = mainWindowFont(face_, dpi, rows_);
  scrolling_.setCell(font_.cell());
  if (GetFocus() == window_) {
    DestroyCaret();
    createCaret(window_, font_.cell());
    placeCaret();
    ShowCaret(window_);
  }
  InvalidateRect(window_, nullptr, TRUE);
}

void WindowConsole::fitClientArea() {
  if (!scrolling_.fitClientArea()) return;
  showTarget();
  placeCaret();
}

// The view follows the cursor and what was written.
void WindowConsole::showTarget() {
  if (!window_ || !grid_) return;
  scrolling_.show(target_);
  placeCaret();
}

void WindowConsole::placeCaret() {
  if (!window_ || !grid_) return;
  pasken::placeCaret(grid_->cursor(), font_.cell(), scrolling_.origin());
}

LRESULT WindowConsole::gridBytes(WPARAM position) const {
  int row = static_cast<int>(position / TextGrid::columns);
  int column = static_cast<int>(position % TextGrid::columns);
  if (row >= TextGrid::rows) return 0;
  std::string text = grid_ ? grid_->rowText(row) : std::string(TextGrid::columns, ' ');
  text = text.substr(column, sizeof(LRESULT));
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
  target_.wrote(written, grid.cursor());
  InvalidateRect(window_, nullptr, FALSE);
  showTarget();
}

void WindowConsole::moveCursor(const TextGrid& grid, int) {
  grid_ = &grid;
  target_.moved(grid.cursor());
  showTarget();
}

void WindowConsole::processMessages() {
  if (!pump_.processPending()) closed_ = true;
}

// A key read brings the view back to the cursor, wherever the user scrolled meanwhile.
void WindowConsole::takeTypedKeys(KeyQueue& queue) {
  if (typed_.empty()) return;
  for (std::uint8_t code : typed_) queue.push(code);
  typed_.clear();
  showTarget();
}

void WindowConsole::pollKeys(KeyQueue& queue) {
  if (closed_) endAfterClosing();
  if (!pump_.due()) return;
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
    MessagePump::waitForMessage();
  }
}

// The window shows all that was written before the sleep and goes on painting while it lasts.
void WindowConsole::sleepMilliseconds(unsigned milliseconds) {
  MessagePump::sleepPainting(milliseconds);
}

// Once the window has gone, what the program still had to show (the report of an error when
// it ends) appears in a message box, which takes the place of the wait for a key; the program
// ends when the box is dismissed, under the program's title.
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
  const std::string title = programTitle();
  if (!text.empty()) MessageBoxA(nullptr, text.c_str(), title.c_str(), MB_OK | MB_ICONEXCLAMATION);
  throw ProgramEnd{exitStatus::interrupted};
}

std::unique_ptr<ConsoleDevice> openProcessConsole() {
  return std::make_unique<WindowConsole>(gridFaceAmong(installedShiftJisFaces()));
}

}  // namespace pasken
