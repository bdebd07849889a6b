#include "channels/console/posix/terminal_keys.h"

#include "channels/text/charset_conversion.h"
#include "channels/text/posix/charset_conversion_posix.h"
#include "channels/text/shift_jis.h"

namespace pasken {

namespace {

constexpr char escape = 0x1B;
constexpr char del = 0x7F;

bool isText(unsigned char byte) { return byte >= 0x20 && byte != del; }

// The numbers of "ESC [ n ~" that terminals send for F1 to F12 (11 to 15 in rxvt's style,
// 15 and on in xterm's), and for the shifted ones (25 to 34).
bool isFunctionKeyNumber(std::string_view number) {
  for (std::string_view known : {"11", "12", "13", "14", "15", "17", "18", "19", "20", "21",
                                 "23", "24", "25", "26", "28", "29", "31", "32", "33", "34"}) {
    if (number == known) return true;
  }
  return false;
}

constexpr int noKey = -1;

// The key of a CSI sequence "ESC [ parameters final" ("ESC O final" with no parameters);
// noKey for a key that the window does not know.
int csiKey(std::string_view parameters, char final) {
  std::string_view first = parameters.substr(0, parameters.find(';'));
  bool shifted = parameters.find(";2") != std::string_view::npos;
  switch (final) {
    case 'A':
      return key::up;
    case 'B':
      return key::down;
    case 'C':
      return key::right;
    case 'D':
      return key::left;
    case 'H':
      return shifted ? key::clear : key::home;
    case 'F':
      return key::end;
    case 'P':  // F1 to F4, as xterm sends them with a modifier
    case 'Q':
    case 'R':
    case 'S':
      return key::functionKey;
    case '~':
      if (first == "1" || first == "7") return shifted ? key::clear : key::home;
      if (first == "2") return key::insert;
      if (first == "3") return key::deleteKey;
      if (first == "4" || first == "8") return key::end;
      if (first == "5") return key::pageUp;
      if (first == "6") return key::pageDown;
      if (isFunctionKeyNumber(first)) return key::functionKey;
      return noKey;
    default:
      return noKey;
  }
}

std::string codeOf(int code) { return std::string(1, static_cast<char>(code)); }

}  // namespace

void TerminalKeyDecoder::decode(std::string_view bytes, KeyQueue& queue) {
  pending_ += bytes;
  std::string_view rest = pending_;
  while (!rest.empty()) {
    std::size_t used = decodeKey(rest, queue, false);
    if (used == 0) break;
    rest.remove_prefix(used);
  }
  pending_ = std::string(rest);
}

void TerminalKeyDecoder::endOfInput(KeyQueue& queue) {
  if (holdsPartialEscape()) {
    std::string_view rest = pending_;
    while (!rest.empty()) {
      const std::size_t used = decodeKey(rest, queue, true);
      if (used == 0) break;  // a character cut off after the sequence
      rest.remove_prefix(used);
    }
    pending_ = std::string(rest);
  }
  dropping_ = false;
}

void TerminalKeyDecoder::queueKey(std::string_view codes, KeyQueue& queue) {
  if (!dropping_ && queue.pushWhole(codes)) return;
  dropping_ = true;
  if (codes == codeOf(key::interrupt)) queue.push(key::interrupt);
}

std::size_t TerminalKeyDecoder::decodeKey(std::string_view bytes, KeyQueue& queue, bool final) {
  unsigned char first = bytes[0];
  if (first == escape) return decodeEscape(bytes, queue, final);
  if (isText(first)) return decodeText(bytes, queue);
  queueKey(codeOf(first == del ? key::backspace : first), queue);
  return 1;
}

// ESC [ (parameters 0x30-0x3F, intermediates 0x20-0x2F) final, ESC O final, or the Linux
// console's ESC [ [ letter for F1 to F5. Sequences the window has no key for are dropped. An
// ESC that no sequence follows is the Escape key: alone when nothing followed it in time
// (`final`), or before a byte that starts no sequence (Alt and a key, or two keys typed fast).
std::size_t TerminalKeyDecoder::decodeEscape(std::string_view bytes, KeyQueue& queue, bool final) {
  auto escapeAlone = [&] {
    queueKey(codeOf(key::escape), queue);
    return std::size_t{1};
  };
  auto sequence = [&](int code, std::size_t length) {
    if (code != noKey) queueKey(codeOf(code), queue);
    return length;
  };
  if (bytes.size() < 2) return final ? escapeAlone() : 0;
  if (bytes[1] == 'O') {
    if (bytes.size() < 3) return final ? escapeAlone() : 0;
    return sequence(csiKey("", bytes[2]), 3);
  }
  if (bytes[1] != '[') return escapeAlone();
  if (bytes.size() < 3) return final ? escapeAlone() : 0;
  if (bytes[2] == '[') {
    if (bytes.size() < 4) return final ? 3 : 0;
    return sequence(bytes[3] >= 'A' && bytes[3] <= 'E' ? key::functionKey : noKey, 4);
  }
  std::size_t end = 2;
  while (end < bytes.size() && bytes[end] >= 0x20 && bytes[end] <= 0x3F) ++end;
  if (end == bytes.size()) return final ? end : 0;
  return sequence(csiKey(bytes.substr(2, end - 2), bytes[end]), end + 1);
}

// A run of typed text, converted to Shift_JIS and queued a character at a time; a character
// cut off at the end of the run waits for its other bytes.
std::size_t TerminalKeyDecoder::decodeText(std::string_view bytes, KeyQueue& queue) {
  std::size_t end = 0;
  while (end < bytes.size() && isText(bytes[end])) ++end;
  std::size_t complete = end;
  if (end == bytes.size()) complete -= cutOffCharacterLength(bytes.substr(0, end), charset_);
  if (complete == 0) return 0;
  const std::string cp932 = charsetToCp932(bytes.substr(0, complete), charset_);
  for (std::size_t at = 0; at < cp932.size();) {
    const std::size_t length = shiftJisCharacterLength(cp932, at);
    if (isShiftJisLeadByte(cp932[at]) && (length == 1 || !isShiftJisTrailByte(cp932[at + 1]))) {
      // A Shift_JIS terminal's lead byte that no second byte follows: no character.
      queueKey("?", queue);
      at += 1;
    } else {
      queueKey(std::string_view(cp932).substr(at, length), queue);
      at += length;
    }
  }
  return complete;
}

}  // namespace pasken
