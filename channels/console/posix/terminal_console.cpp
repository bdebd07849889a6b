#include "channels/console/posix/terminal_console.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "channels/errors/program_end.h"
#include "channels/files/posix/write_all.h"

namespace pasken {

namespace {

// How long the rest of an escape sequence may take to arrive after its first bytes (an ESC
// that nothing follows within it is the Escape key), and how long the rest of a paste that
// overfilled the queue is waited for to be dropped.
constexpr int keySequenceMilliseconds = 50;

}  // namespace

TerminalConsole::TerminalConsole(int input, int output, std::string charset,
                                 TerminalCapabilities capabilities)
    : input_(input),
      output_(output),
      mode_(input),
      decoder_(charset),
      bell_(capabilities.bell()),
      screen_(charset, std::move(capabilities), terminalSizeOf(output)) {
  pthread_sigmask(SIG_SETMASK, nullptr, &waitMask_);
  ResizeWatch::letSizeChangeThrough(waitMask_);
  TerminalMode::letStopSignalsThrough(waitMask_);
}

// However the program ends (a signal too), the shell's prompt comes on a line of its own.
TerminalConsole::~TerminalConsole() {
  if (!TerminalMode::terminalGone()) writeAll(screen_.leave());
}

void TerminalConsole::writeAll(std::string_view bytes) {
  if (!pasken::writeAll(output_, bytes)) TerminalMode::noteTerminalGone();  // the terminal has gone
}

bool TerminalConsole::followSizeChange() {
  if (!grid_ || !resizes_.takeChange()) return false;
  const std::string repainted = screen_.resize(*grid_, terminalSizeOf(output_));
  writeAll(repainted);
  return !repainted.empty();
}

// The grid already holds the text: a screen painted anew for a change of size shows it.
void TerminalConsole::show(const TextGrid& grid, std::string_view written) {
  grid_ = &grid;
  if (written.empty() || followSizeChange()) return;
  writeAll(screen_.show(written));
}

void TerminalConsole::moveCursor(const TextGrid& grid, int rowsDown) {
  grid_ = &grid;
  if (followSizeChange()) return;
  writeAll(screen_.moveCursor(grid, rowsDown));
}

void TerminalConsole::throwIfClosed() const {
  if (TerminalMode::endRequested()) throw ProgramEnd{exitStatus::interrupted};
}

bool TerminalConsole::inputReady(int timeoutMilliseconds) {
  pollfd terminal = {input_, POLLIN, 0};
  timespec timeout = {timeoutMilliseconds / 1000, (timeoutMilliseconds % 1000) * 1'000'000L};
  return ::ppoll(&terminal, 1, timeoutMilliseconds < 0 ? nullptr : &timeout, &waitMask_) > 0;
}

// A paste comes as one burst, which is read whole, so that a paste too long for the queue is
// cut where it fills and the rest of it is dropped.
void TerminalConsole::readKeys(KeyQueue& queue, int timeoutMilliseconds) {
  if (!inputReady(timeoutMilliseconds)) return;  // nothing yet, or a signal: the caller looks again
  while (readAndDecode(queue)) {
    const bool more = decoder_.holdsPartialEscape() || decoder_.dropping();
    if (!inputReady(more ? keySequenceMilliseconds : 0)) break;
  }
  decoder_.endOfInput(queue);
}

bool TerminalConsole::readAndDecode(KeyQueue& queue) {
  char buffer[256];
  ssize_t got = ::read(input_, buffer, sizeof buffer);
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) return false;
  if (got <= 0) {  // end of input or EIO: the terminal has hung up
    TerminalMode::noteTerminalGone();
    return false;
  }
  decoder_.decode(std::string_view(buffer, got), queue);
  return true;
}

// Stopped (SIGTSTP) with the cursor below the program's rows and the terminal's own settings
// back; after that, or after a stop that the program could not handle itself (SIGSTOP), the
// line being typed is painted again where the shell left the cursor.
void TerminalConsole::followStopAndContinue() {
  const TerminalMode::Pause pause = TerminalMode::takePause();
  if (pause == TerminalMode::Pause::none) return;
  writeAll(screen_.leave());
  if (pause == TerminalMode::Pause::stopAsked) {
    mode_.stopProcess();
  } else {
    mode_.resumeRawMode();
  }
  if (grid_) writeAll(screen_.repaintHere(*grid_));
}

// A signal that ends or stops the program is seen at once: it only set a mark.
void TerminalConsole::pollKeys(KeyQueue& queue) {
  throwIfClosed();
  followStopAndContinue();
  const Clock::time_point now = Clock::now();
  if (now - lastPoll_ < keyPollInterval) return;
  lastPoll_ = now;
  readKeys(queue, 0);
  followSizeChange();
  throwIfClosed();
}

void TerminalConsole::waitForKeys(KeyQueue& queue) {
  while (queue.empty()) {
    throwIfClosed();
    followStopAndContinue();
    followSizeChange();
    readKeys(queue, -1);
  }
}

void TerminalConsole::beep() { writeAll(bell_); }

// A stop asked for meanwhile is made at once; the wait goes on after it to its end.
void TerminalConsole::sleepMilliseconds(unsigned milliseconds) {
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    followStopAndContinue();
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
    if (left <= 0) return;
    const timespec timeout = {left / 1000, (left % 1000) * 1'000'000L};
    ::ppoll(nullptr, 0, &timeout, &waitMask_);
  }
}

}  // namespace pasken
