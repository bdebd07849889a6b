#include "channels/console/win32/window_console.h"

#include <memory>

#include "channels/console/win32/window_keys.h"
#include "channels/console/win32/window_painting.h"
#include "channels/console/window_messages.h"
#include "channels/errors/error_numbers.h"
#include "channels/errors/program_end.h"
#include "channels/errors/runtime_error.h"
#include "channels/process/program_name.h"

namespace pasken {

namespace {

constexpr const char* windowClassName = "PaskenMainWindow";
constexpr const char* caption = "Pasken";
constexpr int windowLeft = 132;
constexpr int windowTop = 132;
constexpr int windowWidth = 648;
constexpr int windowHeight = 459;
// The program's icon among pasken.exe's resources (packaging/windows/pasken.rc.in).
constexpr WORD programIconId = 1;

// The message through which another program (the tests, a screen reader) reads the grid the
// window paints: wParam is row * 80 + column, the result the 8 bytes of that row from that
// column on.
constexpr const char* gridBytesMessageName = "Pasken.GridBytes";

// How the program was started: normal, minimized or maximized.
int startupShowCommand() {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  GetStartupInfoA(&startup);
  return (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWDEFAULT;
}

}  // namespace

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
  window_ = CreateWindowExA(0, windowClassName, caption, WS_OVERLAPPEDWINDOW, windowLeft, windowTop,
                            windowWidth, windowHeight, nullptr, nullptr, instance, this);
  if (!window_) fail(error::windowMissing);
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
  if (message == WM_CHAR || message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
    const std::optional<std::uint8_t> code = typedKeyCode(message, w, GetKeyState(VK_SHIFT) < 0);
    if (!code) return DefWindowProcA(window_, message, w, l);
    typed_.push_back(*code);
    return 0;
  }
  switch (message) {
    case WM_PAINT:
      paintGrid(window_, grid_, font_, scrolling_.origin());
      return 0;
    case WM_SIZE:
      scrolling_.fitClientArea();
      placeCaret();
      return 0;
    case WM_HSCROLL:
      scrolling_.scroll(SB_HORZ, w);
      placeCaret();
      return 0;
    case WM_VSCROLL:
      scrolling_.scroll(SB_VERT, w);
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

// The view follows the cursor.
void WindowConsole::scrollToCursor() {
  if (!window_ || !grid_) return;
  scrolling_.showCursor(grid_->cursor());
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
  InvalidateRect(window_, nullptr, FALSE);
  scrollToCursor();
}

void WindowConsole::moveCursor(const TextGrid& grid, int) {
  grid_ = &grid;
  scrollToCursor();
}

void WindowConsole::processMessages() {
  if (!pump_.processPending()) closed_ = true;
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
// ends when the box is dismissed. Its title is the program's file name with ".EXE".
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
  const std::string title = programName() + ".EXE";
  if (!text.empty()) MessageBoxA(nullptr, text.c_str(), title.c_str(), MB_OK | MB_ICONEXCLAMATION);
  throw ProgramEnd{exitStatus::interrupted};
}

std::unique_ptr<ConsoleDevice> openProcessConsole() { return std::make_unique<WindowConsole>(); }

}  // namespace pasken
