// Where the main window's text appears and where its keys come from: the terminal or a pipe
// on Linux, a real window on Windows. The window model (text_grid.h) lays the text out; a
// device only shows it.
#pragma once

#include <memory>
#include <string_view>

#include "channels/key_queue.h"

namespace pasken {

class ConsoleDevice {
 public:
  virtual ~ConsoleDevice() = default;

  // Shift_JIS text to show at the cursor, already laid out by the window model: printable
  // bytes, CR (to column 0) and LF (one row down, the column kept; below the bottom row the
  // screen scrolls). Lines never pass column 80: the model writes CR LF where a line wraps.
  virtual void show(std::string_view text) = 0;
  // Puts the cursor on `column` (0 to 80) of the row `rowsDown` rows below the cursor's
  // (above it when negative). The line editor moves only within the line being typed, whose
  // rows are on screen.
  virtual void moveCursor(int column, int rowsDown) = 0;
  // Takes the keys typed so far into the queue without waiting. Throws ProgramEnd when the
  // window has been closed.
  virtual void pollKeys(KeyQueue& queue) = 0;
  // Waits until at least one key is in the queue. Throws ProgramEnd when the window is
  // closed (or, for a pipe, standard input ends) while it waits.
  virtual void waitForKeys(KeyQueue& queue) = 0;
  // Discards whatever the device still holds of the typed input (a pipe's rest of a line).
  virtual void discardTypedInput() {}
  virtual void beep() = 0;
  virtual void sleepMilliseconds(unsigned milliseconds) = 0;
};

// The console of this process: on Linux the terminal when standard input and standard output
// are both terminals, else the pipe console on them.
std::unique_ptr<ConsoleDevice> openProcessConsole();

}  // namespace pasken
