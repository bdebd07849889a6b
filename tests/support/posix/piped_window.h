// The main window on a pipe console: the typed lines are its input, and what it showed and
// its bell are read back from the console's streams.
#pragma once

#include <string_view>

#include "channels/console/main_window.h"
#include "channels/console/posix/pipe_console.h"
#include "tests/support/posix/console_streams.h"

namespace pasken::test {

struct PipedWindow {
  // `charset` is the console's character set, the one a terminal's locale would name.
  explicit PipedWindow(std::string_view typed = "", const char* charset = "UTF-8");

  ConsoleStreams streams;
  PipeConsole console;
  MainWindow window;
};

}  // namespace pasken::test
