// The terminal's raw mode while the main window runs in it: every key reaches the program as
// it is typed (Ctrl+C included, no signal), nothing is echoed, output goes out unchanged. The
// terminal's own settings come back on every way out: the end of the mode, exit, a fatal
// signal, and the signals that end the program.
#pragma once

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
};

}  // namespace pasken
