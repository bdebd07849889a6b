/*
 * Shows CP932 text on a terminal and turns the bytes typed there into queued keys. Output passes
 * through printable and the charset conversion to writeAll; input passes from poll and read
 * through decoder_ into the caller's KeyQueue. A lost terminal is only noted in TerminalMode where
 * it is met, and throwIfClosed later turns a requested end into a ProgramEnd exception.
 */
#include "channels/posix/terminal_console.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "channels/charset_conversion.h"
#include "channels/program_end.h"

namespace pasken {

namespace {

// How long the rest of an escape sequence may take to arrive after its first bytes.
constexpr int keySequenceMilliseconds = 50;

// Control bytes other than the line's own would make the terminal do things the grid does
// not know of.
std::string printable(std::string_view text) {
  // Works on CP932 bytes before conversion: trail bytes start at 0x40 and skip 0x7F, so no
  // double-byte character is damaged, and one space per byte keeps the columns.
  std::string result(text);
  for (char& byte : result) {
    if ((static_cast<unsigned char>(byte) < 0x20 && byte != '\r' && byte != '\n') || byte == 0x7F) {
      byte = ' ';
    }
  }
  return result;
}

}  // namespace

TerminalConsole::TerminalConsole(int input, int output, std::string charset)
    : input_(input), output_(output), charset_(charset), mode_(input), decoder_(charset) {}

TerminalConsole::~TerminalConsole() {
  // Leaves the cursor on a fresh line for whatever writes to the terminal next.
  if (!atLineStart_ && !TerminalMode::endRequested()) writeAll("\r\n");
}

void TerminalConsole::writeAll(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(output_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {  // the terminal has gone
      TerminalMode::noteTerminalGone();
      return;
    }
    bytes.remove_prefix(written);
  }
}

void TerminalConsole::show(const TextGrid&, std::string_view text) {
  if (text.empty()) return;
  writeAll(cp932ToCharset(printable(text), charset_));
  atLineStart_ = text.back() == '\n';
}

void TerminalConsole::moveCursor(const TextGrid& grid, int rowsDown) {
  // Rows are relative but the column is absolute, counted from the "\r". For rowsDown -2 and
  // column 5 this sends ESC[2A, "\r", ESC[5C. Zero moves are left out because terminals take a
  // count of 0 as 1.
  const int column = grid.cursor().column;
  std::string sequence;
  if (rowsDown < 0) sequence += "\x1b[" + std::to_string(-rowsDown) + "A";
  if (rowsDown > 0) sequence += "\x1b[" + std::to_string(rowsDown) + "B";
  sequence += "\r";
  if (column > 0) sequence += "\x1b[" + std::to_string(column) + "C";
  writeAll(sequence);
  atLineStart_ = false;
}

void TerminalConsole::throwIfClosed() const {
  if (TerminalMode::endRequested()) throw ProgramEnd{exitStatus::interrupted};
}

void TerminalConsole::readKeys(KeyQueue& queue, int timeoutMilliseconds) {
  pollfd terminal = {input_, POLLIN, 0};
  int ready = ::poll(&terminal, 1, timeoutMilliseconds);
  if (ready <= 0) return;  // nothing yet, or a signal: the caller looks again
  char buffer[256];
  ssize_t got = ::read(input_, buffer, sizeof buffer);
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (got <= 0) {  // end of input or EIO: the terminal has hung up
    TerminalMode::noteTerminalGone();
    return;
  }
  decoder_.decode(std::string_view(buffer, got), queue);
  // A lone ESC byte may be a key or the start of a sequence; when nothing more comes within the
  // time limit, flush settles what the decoder still holds.
  while (decoder_.holdsPartialKey()) {
    if (::poll(&terminal, 1, keySequenceMilliseconds) <= 0) {
      decoder_.flush(queue);
      return;
    }
    got = ::read(input_, buffer, sizeof buffer);
    // Only the partial key is settled here; a lasting hang-up shows itself again at the next
    // call's first read.
    if (got <= 0) {
      decoder_.flush(queue);
      return;
    }
    decoder_.decode(std::string_view(buffer, got), queue);
  }
}

void TerminalConsole::pollKeys(KeyQueue& queue) {
  throwIfClosed();
  readKeys(queue, 0);
  throwIfClosed();
}

void TerminalConsole::waitForKeys(KeyQueue& queue) {
  while (queue.empty()) {
    throwIfClosed();
    // Blocks without limit, but a signal interrupts poll, so the loop gets to test for a requested
    // end again.
    readKeys(queue, -1);
  }
}

void TerminalConsole::beep() { writeAll("\a"); }

void TerminalConsole::sleepMilliseconds(unsigned milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace pasken
