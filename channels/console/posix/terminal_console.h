// The main window in the user's terminal: the grid's text written as the terminal's
// characters (the lines stay in its scrollback; terminal_screen.h), the keys read in raw mode,
// the terminal bell. When the terminal's size changes the screen follows from the grid.
#pragma once

#include <chrono>
#include <string>

#include "channels/console/console_device.h"
#include "channels/console/posix/terminal_keys.h"
#include "channels/console/posix/terminal_mode.h"
#include "channels/console/posix/terminal_screen.h"
#include "channels/console/posix/terminal_size.h"

namespace pasken {

class TerminalConsole : public ConsoleDevice {
 public:
  // `input` and `output` are the terminal's descriptors, not owned; `charset` is its
  // character set, `capabilities` its terminfo entry, which can move the cursor. The terminal
  // is in raw mode from here until the console is destroyed.
  TerminalConsole(int input, int output, std::string charset, TerminalCapabilities capabilities);
  ~TerminalConsole() override;  // ends an unfinished line, gives the terminal back

  void show(const TextGrid& grid, std::string_view written) override;
  void moveCursor(const TextGrid& grid, int rowsDown) override;
  void pollKeys(KeyQueue& queue) override;
  void waitForKeys(KeyQueue& queue) override;
  void beep() override;
  void sleepMilliseconds(unsigned milliseconds) override;

 private:
  // Reads what the terminal has sent within `timeoutMilliseconds` (-1: until something comes)
  // into the queue.
  void readKeys(KeyQueue& queue, int timeoutMilliseconds);
  // One read of what the terminal has sent, decoded into the queue; false when there was
  // nothing to read (a signal) or the terminal has gone.
  bool readAndDecode(KeyQueue& queue);
  // Waits for input within `timeoutMilliseconds`, woken early by a signal; true when there is.
  bool inputReady(int timeoutMilliseconds);
  // Follows a change of the terminal's size; true when that painted the screen anew.
  bool followSizeChange();
  void throwIfClosed() const;
  void followStopAndContinue();
  void writeAll(std::string_view bytes);

  int input_;
  int output_;
  TerminalMode mode_;
  ResizeWatch resizes_;
  TerminalKeyDecoder decoder_;
  std::string bell_;
  TerminalScreen screen_;
  sigset_t waitMask_;  // the signals that the waits let through: the size's and a stop's
  const TextGrid* grid_ = nullptr;  // the main window's, once it has shown anything
  using Clock = std::chrono::steady_clock;
  Clock::time_point lastPoll_;  // when pollKeys last asked the terminal
};

}  // namespace pasken
