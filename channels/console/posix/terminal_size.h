// The size of the user's terminal, and the signal by which the terminal tells that it changed.
#pragma once

#include <signal.h>

#include "channels/console/posix/terminal_screen.h"

namespace pasken {

// The size of the terminal `descriptor`; the grid's size when the terminal does not say.
TerminalSize terminalSizeOf(int descriptor);

// SIGWINCH, noted while the watch lives. The signal is blocked except while the console waits
// for keys with waitMask(), so that a change that comes just before a wait still ends it.
class ResizeWatch {
 public:
  ResizeWatch();
  ~ResizeWatch();  // the handler and the signal mask as before
  ResizeWatch(const ResizeWatch&) = delete;
  ResizeWatch& operator=(const ResizeWatch&) = delete;

  // True once after each change of the size (or several that came together).
  bool takeChange();
  // The signal mask to wait with: the program's, with SIGWINCH let through.
  const sigset_t* waitMask() const { return &waitMask_; }

 private:
  sigset_t savedMask_;
  sigset_t waitMask_;
  struct sigaction savedAction_;
};

}  // namespace pasken
