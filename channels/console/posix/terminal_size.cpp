/*
 * Reads the terminal's size on request and turns SIGWINCH into a flag. The flag is set by the
 * handler during a wait that lets the signal through, or by takeChange() for one still blocked.
 */
#include "channels/console/posix/terminal_size.h"

#include <sys/ioctl.h>

#include "channels/process/posix/process_signals.h"

namespace pasken {

namespace {

volatile sig_atomic_t theSizeChanged = 0;

void onSizeChange(int) { theSizeChanged = 1; }

sigset_t onlySizeChange() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGWINCH);
  return set;
}

}  // namespace

TerminalSize terminalSizeOf(int descriptor) {
  winsize size{};
  if (ioctl(descriptor, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return {};
  return {size.ws_col, size.ws_row};
}

ResizeWatch::ResizeWatch() {
  installSignalHandler(SIGWINCH, onSizeChange, &savedAction_);
  const sigset_t sizeChange = onlySizeChange();
  pthread_sigmask(SIG_BLOCK, &sizeChange, &savedMask_);
}

ResizeWatch::~ResizeWatch() {
  pthread_sigmask(SIG_SETMASK, &savedMask_, nullptr);
  sigaction(SIGWINCH, &savedAction_, nullptr);
}

bool ResizeWatch::takeChange() {
  sigset_t pending;
  sigpending(&pending);
  // A blocked signal is pending and its handler has not run, so it is taken here, the zero timeout
  // keeping the call from waiting. Left pending, it would end the next wait for nothing.
  if (sigismember(&pending, SIGWINCH)) {
    const sigset_t sizeChange = onlySizeChange();
    const timespec now = {};
    if (sigtimedwait(&sizeChange, nullptr, &now) == SIGWINCH) theSizeChanged = 1;
  }
  const bool changed = theSizeChanged != 0;
  theSizeChanged = 0;
  return changed;
}

}  // namespace pasken
