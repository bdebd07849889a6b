/*
 * Turns signals into flags that the program polls: install sets the handlers, they store 1, and
 * takeInterrupt and closeRequested read the result later in normal code.
 */
#include "channels/process/posix/process_signals.h"

#include <initializer_list>

namespace pasken {

namespace {

// This type can be written by a handler without being seen half changed.
volatile sig_atomic_t theInterrupt = 0;
volatile sig_atomic_t theCloseRequest = 0;

void onInterrupt(int) { theInterrupt = 1; }
void onCloseRequest(int) { theCloseRequest = 1; }

}  // namespace

void installSignalHandler(int signal, void (*handler)(int), struct sigaction* previous) {
  struct sigaction action = {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, previous);
}

void ignoreSignalsOfRefusedWrites() {
  installSignalHandler(SIGPIPE, SIG_IGN);
  installSignalHandler(SIGXFSZ, SIG_IGN);
}

namespace endingSignals {

void install() {
  installSignalHandler(SIGINT, onInterrupt);
  for (int signal : {SIGTERM, SIGHUP, SIGQUIT}) installSignalHandler(signal, onCloseRequest);
}

bool takeInterrupt() {
  if (!theInterrupt) return false;
  // Several SIGINTs before this point count as one.
  theInterrupt = 0;
  return true;
}

// Never reset, so a close request stays in force.
bool closeRequested() { return theCloseRequest != 0; }

}  // namespace endingSignals

}  // namespace pasken
