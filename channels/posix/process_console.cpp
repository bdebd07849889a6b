// Picks the console of the process: the terminal when the user sits at one, else a pipe.
#include <unistd.h>

#include <clocale>

#include "channels/charset_conversion.h"
#include "channels/code_page.h"
#include "channels/console_device.h"
#include "channels/posix/pipe_console.h"
#include "channels/posix/terminal_console.h"

namespace pasken {

std::unique_ptr<ConsoleDevice> openProcessConsole() {
  std::setlocale(LC_CTYPE, "");
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    return std::make_unique<TerminalConsole>(STDIN_FILENO, STDOUT_FILENO, terminalCharset());
  }
  return std::make_unique<PipeConsole>(STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO,
                                       terminalCharset());
}

}  // namespace pasken
