// Picks the console of the process: the terminal when the user sits at one, else a pipe.
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "channels/console/console_device.h"
#include "channels/console/posix/pipe_console.h"
#include "channels/console/posix/terminal_console.h"
#include "channels/process/posix/process_signals.h"
#include "channels/text/text_charset.h"

namespace pasken {

namespace {

// The terminfo entry of the user's terminal when it can move the cursor; a terminal that
// cannot (TERM=dumb), or one of a type that terminfo does not know, is used as a pipe is.
std::optional<TerminalCapabilities> cursorCapabilities() {
  const char* type = std::getenv("TERM");
  std::optional<TerminalCapabilities> capabilities =
      TerminalCapabilities::ofType(type != nullptr ? type : "");
  if (capabilities && !capabilities->movesCursor()) capabilities.reset();
  return capabilities;
}

}  // namespace

std::unique_ptr<ConsoleDevice> openProcessConsole() {
  ignoreSignalsOfRefusedWrites();
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    if (std::optional<TerminalCapabilities> capabilities = cursorCapabilities()) {
      return std::make_unique<TerminalConsole>(STDIN_FILENO, STDOUT_FILENO, textCharset(),
                                               *std::move(capabilities));
    }
  }
  endingSignals::install();
  return std::make_unique<PipeConsole>(STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO, textCharset(),
                                       isatty(STDIN_FILENO) != 0);
}

}  // namespace pasken
