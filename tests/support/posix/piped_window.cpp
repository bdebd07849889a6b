/*
 * Builds streams, console and window in declaration order, since each uses the one before.
 */
#include "tests/support/posix/piped_window.h"

namespace pasken::test {

PipedWindow::PipedWindow(std::string_view typed, const char* charset)
    : streams(typed),
      console(streams.input(), streams.output(), streams.bell(), charset),
      window(console) {}

}  // namespace pasken::test
