#include "channels/console/posix/terminal_mode.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

#include "channels/process/posix/process_signals.h"

namespace pasken {

namespace {

// Signal handlers reach these; one terminal per process.
int theDescriptor = -1;
termios theSavedSettings;
volatile sig_atomic_t theSettingsSaved = 0;
volatile sig_atomic_t theEndRequested = 0;
volatile sig_atomic_t theTerminalGone = 0;
volatile sig_atomic_t theStopAsked = 0;
volatile sig_atomic_t theContinued = 0;

constexpr int endingSignalNumbers[] = {SIGHUP, SIGTERM, SIGINT, SIGQUIT};
constexpr int fatalSignals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};

void restoreSettings() {
  if (theSettingsSaved) tcsetattr(theDescriptor, TCSANOW, &theSavedSettings);
}

// The program ends at its next statement, as when its window is closed; the terminal is
// given back at once in case that takes a while.
void onEndingSignal(int) {
  restoreSettings();
  theEndRequested = 1;
}

// A stop is made where the console next looks, with the terminal given back first and the
// cursor below the program's rows; so is the repainting after a continue.
void onStopSignal(int) { theStopAsked = 1; }
void onContinueSignal(int) { theContinued = 1; }

void onFatalSignal(int signal) {
  restoreSettings();
  ::signal(signal, SIG_DFL);
  raise(signal);
}

termios rawSettings(termios settings) {
  settings.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  settings.c_oflag &= ~OPOST;
  settings.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  settings.c_cflag &= ~(CSIZE | PARENB);
  settings.c_cflag |= CS8;
  settings.c_cc[VMIN] = 1;
  settings.c_cc[VTIME] = 0;
  return settings;
}

void enterRawMode() {
  termios raw = rawSettings(theSavedSettings);
  tcsetattr(theDescriptor, TCSANOW, &raw);
}

// The terminal's own settings as they are now: the user or the shell may have changed them
// while the program was stopped.
void saveSettings() {
  termios settings;
  if (tcgetattr(theDescriptor, &settings) != 0) return;
  theSettingsSaved = 0;  // no handler restores half of them meanwhile
  theSavedSettings = settings;
  theSettingsSaved = 1;
}

// The signals of a stop, held back except while the console waits, as the size's is
// (terminal_size.h), so that one that comes just before a wait still ends it.
sigset_t stopSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  sigaddset(&set, SIGCONT);
  return set;
}

}  // namespace

TerminalMode::TerminalMode(int descriptor) {
  theDescriptor = descriptor;
  saveSettings();
  if (!theSettingsSaved) return;
  for (int signal : endingSignalNumbers) installSignalHandler(signal, onEndingSignal);
  for (int signal : fatalSignals) installSignalHandler(signal, onFatalSignal);
  installSignalHandler(SIGTSTP, onStopSignal);
  installSignalHandler(SIGCONT, onContinueSignal);
  const sigset_t stops = stopSignals();
  pthread_sigmask(SIG_BLOCK, &stops, &savedMask_);
  static bool restoredAtExit = false;
  if (!restoredAtExit) restoredAtExit = std::atexit(restoreSettings) == 0;
  enterRawMode();
}

TerminalMode::~TerminalMode() {
  restoreSettings();
  if (!theSettingsSaved) return;
  theSettingsSaved = 0;
  installSignalHandler(SIGTSTP, SIG_DFL);
  installSignalHandler(SIGCONT, SIG_DFL);
  pthread_sigmask(SIG_SETMASK, &savedMask_, nullptr);
}

bool TerminalMode::endRequested() { return theEndRequested != 0; }

void TerminalMode::noteTerminalGone() {
  theTerminalGone = 1;
  theEndRequested = 1;
}

bool TerminalMode::terminalGone() { return theTerminalGone != 0; }

TerminalMode::Pause TerminalMode::takePause() {
  if (theStopAsked) {
    theStopAsked = 0;
    theContinued = 0;
    return Pause::stopAsked;
  }
  if (theContinued) {
    theContinued = 0;
    return Pause::continued;
  }
  return Pause::none;
}

// As SIGTSTP's own action stops the process: the stop comes with the signal sent again, which
// the shell sees. In a process group that no shell controls the system lets the process go
// on instead, as it does for a stop typed there.
void TerminalMode::stopProcess() {
  restoreSettings();
  installSignalHandler(SIGTSTP, SIG_DFL);
  // Let through, the stop stops at once, and the continue is noted before the signals are
  // held back again: this is the continue of this stop.
  const sigset_t stops = stopSignals();
  pthread_sigmask(SIG_UNBLOCK, &stops, nullptr);
  raise(SIGTSTP);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);
  installSignalHandler(SIGTSTP, onStopSignal);
  theContinued = 0;
  saveSettings();
  enterRawMode();
}

void TerminalMode::resumeRawMode() { enterRawMode(); }

void TerminalMode::letStopSignalsThrough(sigset_t& mask) {
  sigdelset(&mask, SIGTSTP);
  sigdelset(&mask, SIGCONT);
}

}  // namespace pasken
