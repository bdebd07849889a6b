#include "channels/console/posix/terminal_mode.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

namespace pasken {

namespace {

// Signal handlers reach these; one terminal per process.
int theDescriptor = -1;
termios theSavedSettings;
volatile sig_atomic_t theSettingsSaved = 0;
volatile sig_atomic_t theEndRequested = 0;

constexpr int endingSignals[] = {SIGHUP, SIGTERM, SIGINT, SIGQUIT};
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

void onFatalSignal(int signal) {
  restoreSettings();
  ::signal(signal, SIG_DFL);
  raise(signal);
}

void install(int signal, void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);  // no SA_RESTART: a waiting read wakes up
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

}  // namespace

TerminalMode::TerminalMode(int descriptor) {
  theDescriptor = descriptor;
  if (tcgetattr(descriptor, &theSavedSettings) != 0) return;
  theSettingsSaved = 1;
  for (int signal : endingSignals) install(signal, onEndingSignal);
  for (int signal : fatalSignals) install(signal, onFatalSignal);
  static bool restoredAtExit = false;
  if (!restoredAtExit) restoredAtExit = std::atexit(restoreSettings) == 0;
  termios raw = rawSettings(theSavedSettings);
  tcsetattr(descriptor, TCSANOW, &raw);
}

TerminalMode::~TerminalMode() {
  restoreSettings();
  theSettingsSaved = 0;
}

bool TerminalMode::endRequested() { return theEndRequested != 0; }

void TerminalMode::noteTerminalGone() { theEndRequested = 1; }

}  // namespace pasken
