// Picks the console of the process: the terminal when the user sits at one, else a pipe.
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <string>

#include "channels/console_device.h"
#include "channels/posix/pipe_console.h"
#include "channels/posix/process_signals.h"
#include "channels/posix/terminal_console.h"

namespace pasken {

namespace {

// The character set of the user's locale (LC_CTYPE), e.g. "UTF-8".
std::string terminalCharset() { return nl_langinfo(CODESET); }

}  // namespace

std::unique_ptr<ConsoleDevice> openProcessConsole() {
  std::setlocale(LC_CTYPE, "");
  ignoreSignalsOfRefusedWrites();
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    return std::make_unique<TerminalConsole>(STDIN_FILENO, STDOUT_FILENO, terminalCharset());
  }
  endingSignals::install();
  return std::make_unique<PipeConsole>(STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO,
                                       terminalCharset());
}

}  // namespace pasken
