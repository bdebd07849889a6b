// Turns the bytes a terminal sends for typed keys into the main window's key codes: the
// escape sequences of the editing keys into their control codes, typed text from the
// terminal's character set into Shift_JIS bytes.
#pragma once

#include <string>
#include <string_view>

#include "channels/console/key_queue.h"

namespace pasken {

class TerminalKeyDecoder {
 public:
  explicit TerminalKeyDecoder(std::string charset) : charset_(std::move(charset)) {}

  // Decodes `bytes` into `queue`. An escape sequence or a character cut off at the end is
  // kept until the next bytes complete it. Each key goes into the queue whole (a double-byte
  // character with both its bytes); the first that does not fit is lost, and so is every key
  // after it (a paste longer than the queue holds) until endOfInput(), except Ctrl+C, which
  // still marks the interrupt.
  void decode(std::string_view bytes, KeyQueue& queue);
  // True while the end of what was decoded may be the start of an escape sequence, whose
  // other bytes the terminal sends with it.
  bool holdsPartialEscape() const { return !pending_.empty() && pending_[0] == '\x1b'; }
  // True from the key that found the queue full until endOfInput().
  bool dropping() const { return dropping_; }
  // The terminal has sent nothing more for a moment: an ESC kept alone is the Escape key, an
  // escape sequence that did not come complete is dropped, and keys are taken again. A
  // character cut off stays kept: its other bytes may come late (a slow link), and nothing
  // else can be meant by them.
  void endOfInput(KeyQueue& queue);

 private:
  // The length of the key at the start of `bytes` (0 when it may be cut off), its codes
  // queued.
  std::size_t decodeKey(std::string_view bytes, KeyQueue& queue, bool final);
  std::size_t decodeEscape(std::string_view bytes, KeyQueue& queue, bool final);
  std::size_t decodeText(std::string_view bytes, KeyQueue& queue);
  void queueKey(std::string_view codes, KeyQueue& queue);

  std::string charset_;
  std::string pending_;
  bool dropping_ = false;
};

}  // namespace pasken
