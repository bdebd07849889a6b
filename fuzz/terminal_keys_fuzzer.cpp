// The terminal's key decoder over any bytes a terminal may send, in the character sets that
// Japanese terminals use (first byte: UTF-8, EUC-JP or Shift_JIS; second byte: the size of the
// pieces the bytes come in). Where the terminal divides what it sends changes no key: the bytes
// given in pieces, with no silence between them, give the keys and the interrupt mark of the
// bytes given at once (only how many '?' mark bytes that are no character may differ, and so
// where a queue filled by them loses the keys after them). The
// queue holds whole characters only: every Shift_JIS lead byte in it is followed by a byte
// that can be its second.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "channels/console/key_queue.h"
#include "channels/console/posix/terminal_keys.h"
#include "channels/text/shift_jis.h"
#include "fuzz/fuzz_check.h"

namespace pasken::fuzz {
namespace {

struct Decoded {
  std::string keys;
  bool interrupt = false;
  bool overflowed = false;  // keys were lost to a full queue
};

Decoded decodedInPieces(const std::string& charset, std::string_view bytes, std::size_t piece) {
  TerminalKeyDecoder decoder(charset);
  KeyQueue queue;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    decoder.decode(bytes.substr(at, piece), queue);
  }
  bool overflowed = decoder.dropping();
  decoder.endOfInput(queue);
  // What the end of the input gives (a lone ESC, say) may meet a queue filled by marks too.
  overflowed = overflowed || queue.full();
  Decoded decoded{.keys = {}, .interrupt = queue.interruptPending(), .overflowed = overflowed};
  while (!queue.empty()) decoded.keys += static_cast<char>(queue.pop());
  return decoded;
}

// `keys` with each run of '?' as one.
std::string marksJoined(std::string_view keys) {
  std::string joined;
  for (char key : keys) {
    if (key != '?' || joined.empty() || joined.back() != '?') joined += key;
  }
  return joined;
}

// Control codes are keys of their own; every other byte is text, a lead byte with its second.
bool wholeCharacters(std::string_view keys) {
  for (std::size_t at = 0; at < keys.size(); ++at) {
    if (!isShiftJisLeadByte(keys[at])) continue;
    if (at + 1 == keys.size() || !isShiftJisTrailByte(keys[at + 1])) return false;
    ++at;
  }
  return true;
}

}  // namespace
}  // namespace pasken::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pasken::fuzz;
  if (size < 2) return 0;
  static const char* const charsets[] = {"UTF-8", "EUC-JP", "SHIFT_JIS"};
  const std::string charset = charsets[data[0] % 3];
  const std::size_t piece = data[1] == 0 ? 1 : data[1];
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
  const Decoded whole = decodedInPieces(charset, bytes, bytes.size() + 1);
  const Decoded pieces = decodedInPieces(charset, bytes, piece);
  check(pieces.interrupt == whole.interrupt, "the pieces give the interrupt of the whole");
  // Where a full queue cuts the keys depends on how many marks went before.
  if (!whole.overflowed && !pieces.overflowed) {
    check(marksJoined(pieces.keys) == marksJoined(whole.keys),
          "the pieces give the keys of the whole");
  }
  check(wholeCharacters(whole.keys) && wholeCharacters(pieces.keys),
        "the queue holds whole characters");
  return 0;
}
