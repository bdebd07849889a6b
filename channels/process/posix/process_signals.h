// The process's signals: how every handler of the program is installed, and the signals that
// would otherwise end the program in the middle of its work, leaving its files half written.
#pragma once

#include <signal.h>

namespace pasken {

// Installs `handler` (or SIG_IGN, SIG_DFL) for `signal`, with no other signal held back while
// it runs and without SA_RESTART, so that a read or a wait that the signal interrupts returns
// and its caller can look at what the handler noted. `previous`, when given, receives the
// handling that this one replaces, to be put back with sigaction.
void installSignalHandler(int signal, void (*handler)(int), struct sigaction* previous = nullptr);

// SIGPIPE and SIGXFSZ are ignored for the whole process: a write to a reader that has gone, or
// beyond the file-size limit, then fails with its error (EPIPE, EFBIG) like any other write.
void ignoreSignalsOfRefusedWrites();

// SIGINT, SIGTERM, SIGHUP and SIGQUIT while the main window is the pipe console: SIGINT counts
// as the interrupt key typed, the others as the window closed, as in the terminal. The handlers
// only take note; the console looks when the program processes its messages or waits for keys.
namespace endingSignals {
void install();
// Whether a SIGINT came since the last call.
bool takeInterrupt();
// Whether SIGTERM, SIGHUP or SIGQUIT came.
bool closeRequested();
}  // namespace endingSignals

}  // namespace pasken
