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
  // kept until the next bytes complete it.
  void decode(std::string_view bytes, KeyQueue& queue);
  // True while the end of what was decoded may still be the start of a key.
  bool holdsPartialKey() const { return !pending_.empty(); }
  // Decodes what is kept as it stands, when nothing more came in a short while: an ESC alone
  // is the Escape key; the other keys that did not come complete are dropped.
  void flush(KeyQueue& queue);

 private:
  // The length of the key at the start of `bytes` (0 when it may be cut off), its codes
  // queued.
  std::size_t decodeKey(std::string_view bytes, KeyQueue& queue, bool final);
  std::size_t decodeEscape(std::string_view bytes, KeyQueue& queue, bool final);
  std::size_t decodeText(std::string_view bytes, KeyQueue& queue, bool final);

  std::string charset_;
  std::string pending_;
};

}  // namespace pasken
