// The main window on Windows: a top-level window that paints the main window's 80 by 24 text
// grid (window_painting.h) in a fixed-pitch Shift_JIS face (window_font.h) and takes typed keys
// (window_keys.h). Its messages are processed only when the program asks
// (window_message_pump.h). Its size and its face follow the screen's DPI
// (window_placement.h); the view of a grid larger than the client area follows the cursor
// (window_scrolling.h).
#pragma once

#include <windows.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "channels/console/console_device.h"
#include "channels/console/win32/window_font.h"
#include "channels/console/win32/window_message_pump.h"
#include "channels/console/win32/window_scrolling.h"

namespace pasken {

class WindowConsole final : public ConsoleDevice {
 public:
  // Creates the window, its grid painted in `face` (window_font.h; nothing when the system
  // has no face for Japanese, which the window then says in a line below the grid), and shows
  // it as the program was started: normal, minimized or maximized.
  explicit WindowConsole(std::optional<std::wstring> face);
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

  // Takes the face's size for `dpi`.
  void useDpi(int dpi);
  // The client area changed: the bars fit it, and the view shows the target again.
  void fitClientArea();
  // Processes every pending message; a closed window is noted in closed_.
  void processMessages();
  void takeTypedKeys(KeyQueue& queue);
  void showTarget();
  void placeCaret();
  LRESULT gridBytes(WPARAM position) const;
  [[noreturn]] void endAfterClosing();

  HWND window_ = nullptr;
  const std::optional<std::wstring> face_;
  const int rows_;  // the grid's, and the notice's when there is no face for Japanese
  int dpi_;
  GridFont font_;
  GridScrolling scrolling_;
  ViewTarget target_;
  MessagePump pump_;
  UINT gridBytesMessage_ = 0;
  UINT dpiMessage_ = 0;
  const TextGrid* grid_ = nullptr;  // the main window's, once it shows anything
  std::deque<std::uint8_t> typed_;
  bool closed_ = false;
  std::string shownAfterClosing_;  // what was to be shown when the window had gone
};

}  // namespace pasken
