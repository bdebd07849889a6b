#include "channels/process/posix/process_signals.h"

#include <signal.h>

#include <initializer_list>

namespace pasken {

namespace {

volatile sig_atomic_t theInterrupt = 0;
volatile sig_atomic_t theCloseRequest = 0;

void onInterrupt(int) { theInterrupt = 1; }
void onCloseRequest(int) { theCloseRequest = 1; }

void install(int signal, void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);  // no SA_RESTART: a waiting read wakes up
}

}  // namespace

void ignoreSignalsOfRefusedWrites() {
  install(SIGPIPE, SIG_IGN);
  install(SIGXFSZ, SIG_IGN);
}

namespace endingSignals {

void install() {
  pasken::install(SIGINT, onInterrupt);
  for (int signal : {SIGTERM, SIGHUP, SIGQUIT}) pasken::install(signal, onCloseRequest);
}

bool takeInterrupt() {
  if (!theInterrupt) return false;
  theInterrupt = 0;
  return true;
}

bool closeRequested() { return theCloseRequest != 0; }

}  // namespace endingSignals

}  // namespace pasken
