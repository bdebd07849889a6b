// The terminal's raw mode while the main window runs in it: every key reaches the program as
// it is typed (Ctrl+C included, no signal), nothing is echoed, output goes out unchanged. The
// terminal's own settings come back on every way out: the end of the mode, exit, a fatal
// signal, and the signals that end the program; and while the program is stopped (SIGTSTP:
// kill -TSTP, or the shell's suspend), as terminal programs give them back, raw mode coming
// again when it continues.
#pragma once

#include <signal.h>

namespace pasken {

class TerminalMode {
 public:
  // Puts the terminal `descriptor` into raw mode and installs the handlers that restore it.
  explicit TerminalMode(int descriptor);
  ~TerminalMode();  // restores the terminal's settings
  TerminalMode(const TerminalMode&) = delete;
  TerminalMode& operator=(const TerminalMode&) = delete;

  // True once the terminal has hung up or the program was asked to end (SIGHUP, SIGTERM,
  // SIGINT, SIGQUIT): the window counts as closed.
  static bool endRequested();
  // Records that the terminal has gone (end of input, or EIO on it).
  static void noteTerminalGone();
  // True once it has: nothing written reaches it any more.
  static bool terminalGone();

  // What came since the last call: a stop asked for (SIGTSTP), or the process continued
  // (SIGCONT) after a stop that it could not handle itself (SIGSTOP).
  enum class Pause { none, stopAsked, continued };
  static Pause takePause();
  // Gives the terminal its own settings back and stops the process as SIGTSTP does; once the
  // process continues, takes the terminal's settings as they are then and puts it into raw
  // mode again.
  void stopProcess();
  // Puts the terminal into raw mode again, after others may have changed its settings.
  void resumeRawMode();
  // SIGTSTP and SIGCONT are held back while the mode lives, except while the console waits
  // with a signal mask that this lets them through.
  static void letStopSignalsThrough(sigset_t& mask);

 private:
  sigset_t savedMask_;
};

}  // namespace pasken
