#include "channels/console/posix/pipe_console.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "channels/console/key_queue.h"
#include "channels/errors/program_end.h"
#include "channels/files/posix/write_all.h"
#include "channels/process/posix/process_signals.h"
#include "channels/text/charset_conversion.h"

namespace pasken {

namespace {

constexpr std::string_view lineEnd = "\r\n";

}  // namespace

PipeConsole::PipeConsole(int input, int output, int bell, std::string charset, bool inputEchoed)
    : input_(input),
      output_(output),
      bell_(bell),
      charset_(std::move(charset)),
      inputEchoed_(inputEchoed) {}

PipeConsole::~PipeConsole() {
  if (!atLineStart_) writeAll(output_, "\n");
}

void PipeConsole::show(const TextGrid&, std::string_view text) {
  // The line editor shows a typed line back as it takes its keys, and then its line end.
  if (echoShown_) {
    echoShown_ = text != lineEnd;
    return;
  }
  // A CR at the end of one text may be the first half of a line end that the next completes.
  std::string lines;
  if (carriageReturnHeld_ && (text.empty() || text[0] != '\n')) lines += '\r';
  carriageReturnHeld_ = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      lines += text[i];
    } else if (i + 1 == text.size()) {
      carriageReturnHeld_ = true;
    } else if (text[i + 1] != '\n') {
      lines += '\r';
    }
  }
  if (!lines.empty()) atLineStart_ = lines.back() == '\n';
  if (carriageReturnHeld_) atLineStart_ = false;
  // A write that is refused has lost its reader: nobody sees the rest.
  writeAll(output_, cp932ToCharset(lines, charset_));
}

// What a signal interrupts stays in partialLine_ for the next call.
PipeConsole::LineRead PipeConsole::readLine(std::string& line) {
  for (;;) {
    char byte;
    ssize_t got = ::read(input_, &byte, 1);
    if (got < 0 && errno == EINTR) return LineRead::signalled;
    if (got <= 0 && partialLine_.empty()) return LineRead::end;
    if (got <= 0 || byte == '\n') break;  // a last line without its line end still counts
    partialLine_ += byte;
  }
  line = std::move(partialLine_);
  partialLine_.clear();
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return LineRead::line;
}

void PipeConsole::pollKeys(KeyQueue& queue) {
  if (endingSignals::closeRequested()) throw ProgramEnd{exitStatus::interrupted};
  if (endingSignals::takeInterrupt()) queue.push(key::interrupt);
}

void PipeConsole::waitForKeys(KeyQueue& queue) {
  pollKeys(queue);
  if (!queue.empty()) return;
  if (typedLine_.empty()) {
    std::string line;
    switch (readLine(line)) {
      case LineRead::end:
        throw ProgramEnd{exitStatus::interrupted};
      case LineRead::signalled:
        pollKeys(queue);  // any other signal: the caller waits again
        return;
      case LineRead::line:
        typedLine_ = charsetToCp932(line, charset_) + static_cast<char>(key::enter);
        // The terminal has shown the line and its line end.
        echoShown_ = inputEchoed_;
        atLineStart_ = atLineStart_ || inputEchoed_;
    }
  }
  std::size_t taken = 0;
  while (taken < typedLine_.size() && !queue.full()) queue.push(typedLine_[taken++]);
  typedLine_.erase(0, taken);
}

void PipeConsole::beep() { writeAll(bell_, "\a"); }

void PipeConsole::sleepMilliseconds(unsigned milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace pasken
