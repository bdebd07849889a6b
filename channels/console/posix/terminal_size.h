// The size of the user's terminal, and the signal by which the terminal tells that it changed.
#pragma once

#include <signal.h>

#include "channels/console/posix/terminal_screen.h"

namespace pasken {

// The size of the terminal `descriptor`; the grid's size when the terminal does not say.
TerminalSize terminalSizeOf(int descriptor);

// SIGWINCH, noted while the watch lives. The signal is blocked except while the console waits
// for keys with a signal mask that letSizeChangeThrough() made, so that a change that comes
// just before a wait still ends it.
class ResizeWatch {
 public:
  ResizeWatch();
  ~ResizeWatch();  // the handler and the signal mask as before
  ResizeWatch(const ResizeWatch&) = delete;
  ResizeWatch& operator=(const ResizeWatch&) = delete;

  // True once after each change of the size (or several that came together).
  bool takeChange();
  static void letSizeChangeThrough(sigset_t& mask) { sigdelset(&mask, SIGWINCH); }

 private:
  sigset_t savedMask_;
  struct sigaction savedAction_;
};

}  // namespace pasken
