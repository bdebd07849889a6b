// Where the main window's text appears and where its keys come from: the terminal or a pipe
// on Linux, a real window on Windows. The window model (main_window.h) lays the text out; a
// device only shows it.
#pragma once

#include <string_view>

#include "channels/key_queue.h"

namespace pasken {

class ConsoleDevice {
 public:
  virtual ~ConsoleDevice() = default;

  // Shift_JIS text for the screen, already laid out by the window model: printable bytes,
  // CR, LF and backspace (cursor one cell left). Lines never pass column 80.
  virtual void show(std::string_view text) = 0;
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

}  // namespace pasken
