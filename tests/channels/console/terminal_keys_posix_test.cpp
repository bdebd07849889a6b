#include "channels/console/posix/terminal_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace pasken {
namespace {

std::vector<int> drain(KeyQueue& queue) {
  std::vector<int> keys;
  while (!queue.empty()) keys.push_back(queue.pop());
  return keys;
}

std::vector<int> decoded(std::string_view bytes) {
  TerminalKeyDecoder decoder("UTF-8");
  KeyQueue queue;
  decoder.decode(bytes, queue);
  decoder.endOfInput(queue);
  return drain(queue);
}

TEST(TerminalKeys, EditingKeysBecomeTheirControlCodes) {
  struct Case {
    const char* bytes;
    int code;
  };
  const Case cases[] = {
      {"\x1b[D", 29},  {"\x1b[C", 28},    {"\x1b[A", 30},  {"\x1b[B", 31},    {"\x1bOD", 29},
      {"\x1bOC", 28},  {"\x1bOA", 30},    {"\x1bOB", 31},  {"\x1b[H", 11},    {"\x1bOH", 11},
      {"\x1b[1~", 11}, {"\x1b[7~", 11},   {"\x1b[F", 21},  {"\x1bOF", 21},    {"\x1b[4~", 21},
      {"\x1b[8~", 21}, {"\x1b[1;2H", 12}, {"\x1b[2~", 18}, {"\x1b[3~", 4},    {"\x1b[5~", 19},
      {"\x1b[6~", 20}, {"\x7f", 8},       {"\x08", 8},     {"\r", 13},        {"\x03", 3},
      {"\x05", 5},     {"\x18", 24},      {"\x0c", 12},    {"\x1b[1;5D", 29},  // with Ctrl: the key
                                                                               // itself
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decoded(c.bytes), std::vector<int>{c.code}) << c.bytes + 1;
  }
}

TEST(TerminalKeys, UnknownSequencesAreDropped) {
  EXPECT_EQ(decoded("\x1b[200~a"), std::vector<int>{'a'});     // the start of a paste
  EXPECT_EQ(decoded("\x1b[Ia\x1bOz"), std::vector<int>{'a'});  // focus in; no such key
  EXPECT_EQ(decoded("\x1b[1;2"), std::vector<int>{});          // never completed
}

// Escape and the function keys are keys of their own: a pause takes them, the line editor
// types nothing for them.
TEST(TerminalKeys, EscapeAndFunctionKeysAreKeys) {
  struct Case {
    const char* name;
    const char* bytes;
    std::vector<int> codes;
  };
  const int escape = key::escape;
  const int function = key::functionKey;
  const Case cases[] = {
      {"Escape alone", "\x1b", {escape}},
      {"Escape twice", "\x1b\x1b", {escape, escape}},
      {"Alt+x, or Escape and x typed fast", "\x1bx", {escape, 'x'}},
      {"Escape before an editing key", "\x1b\x1b[D", {escape, key::left}},
      {"Escape and then O", "\x1bO", {escape, 'O'}},
      {"Escape and then [", "\x1b[", {escape, '['}},
      {"F1 to F4, xterm", "\x1bOP\x1bOQ\x1bOR\x1bOS", {function, function, function, function}},
      {"F1 with Shift, xterm", "\x1b[1;2P", {function}},
      {"F5 to F12, xterm", "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~",
       std::vector<int>(8, function)},
      {"F12 with Ctrl", "\x1b[24;5~", {function}},
      {"F1 to F4, rxvt", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~", std::vector<int>(4, function)},
      {"F1 and F5, Linux console", "\x1b[[A\x1b[[E", {function, function}},
  };
  for (const Case& c : cases) EXPECT_EQ(decoded(c.bytes), c.codes) << c.name;
}

// Only what has not come complete when the terminal stays silent is Escape: an ESC at the end
// of one read is held for the next.
TEST(TerminalKeys, AnEscapeAtTheEndOfAReadWaitsForItsSequence) {
  TerminalKeyDecoder decoder("UTF-8");
  KeyQueue queue;
  decoder.decode("a\x1b", queue);
  EXPECT_TRUE(decoder.holdsPartialEscape());
  decoder.decode("OP", queue);
  EXPECT_FALSE(decoder.holdsPartialEscape());
  decoder.decode("\x1b", queue);
  decoder.endOfInput(queue);
  EXPECT_EQ(drain(queue), (std::vector<int>{'a', key::functionKey, key::escape}));
}

TEST(TerminalKeys, TypedTextBecomesShiftJis) {
  EXPECT_EQ(decoded("aあ1"), (std::vector<int>{'a', 0x82, 0xA0, '1'}));
  EXPECT_EQ(decoded("ｱ"), std::vector<int>{0xB1});
  EXPECT_EQ(decoded("😀"), std::vector<int>{'?'});
}

TEST(TerminalKeys, KeysCutOffBetweenReadsWaitForTheirRest) {
  TerminalKeyDecoder decoder("UTF-8");
  KeyQueue queue;
  decoder.decode("a\xe3\x81", queue);
  EXPECT_FALSE(decoder.holdsPartialEscape()) << "a character is no escape sequence";
  decoder.decode("\x82\x1b[", queue);
  EXPECT_TRUE(decoder.holdsPartialEscape());
  decoder.decode("3", queue);
  decoder.decode("~", queue);
  EXPECT_FALSE(decoder.holdsPartialEscape());
  EXPECT_EQ(drain(queue), (std::vector<int>{'a', 0x82, 0xA0, key::deleteKey}));
}

// However long the terminal is silent between them (a slow link), the bytes of one character
// make that character, in every multibyte character set.
TEST(TerminalKeys, ACharacterCutOffWaitsForItsBytesThroughSilence) {
  struct Case {
    const char* charset;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"UTF-8", {"\xe3", "\x81", "\x82"}},  // あ
      {"UTF-8", {"x\xe3\x81", "\x82"}},
      {"EUC-JP", {"\xa4", "\xa2"}},
      {"SHIFT_JIS", {"\x82", "\xa0"}},
  };
  for (const Case& c : cases) {
    TerminalKeyDecoder decoder(c.charset);
    KeyQueue queue;
    std::vector<int> keys;
    for (const std::string& piece : c.pieces) {
      decoder.decode(piece, queue);
      decoder.endOfInput(queue);
      for (int key : drain(queue)) keys.push_back(key);
    }
    if (keys.front() == 'x') keys.erase(keys.begin());
    EXPECT_EQ(keys, (std::vector<int>{0x82, 0xA0})) << c.charset << " in " << c.pieces.size();
  }
}

// A character that Shift_JIS lacks (JIS X 0212's ˇ, SS3 A2 B0) is one mark however its bytes
// come, and the あ cut off after it stays whole.
TEST(TerminalKeys, ACharacterShiftJisLacksIsOneMarkInPiecesAsAtOnce) {
  for (const std::vector<std::string>& pieces :
       {std::vector<std::string>{"\x8f\xa2\xb0\xa4\xa2"}, {"\x8f\xa2", "\xb0\xa4", "\xa2"}}) {
    TerminalKeyDecoder decoder("EUC-JP");
    KeyQueue queue;
    for (const std::string& piece : pieces) decoder.decode(piece, queue);
    decoder.endOfInput(queue);
    EXPECT_EQ(drain(queue), (std::vector<int>{'?', 0x82, 0xA0})) << pieces.size() << " pieces";
  }
}

// A paste longer than the queue: the queue takes whole characters up to where it is full, and
// the rest of the paste is lost, a character that would fit among it too; Ctrl+C in it still
// interrupts. Once the terminal has been silent, keys are taken again.
TEST(TerminalKeys, APasteLongerThanTheQueueIsCutAtACharacter) {
  TerminalKeyDecoder decoder("UTF-8");
  KeyQueue queue;
  std::string paste;
  for (int n = 0; n < 60; ++n) paste += "あいうえお";  // 900 bytes, 600 in Shift_JIS
  decoder.decode(paste.substr(0, 400), queue);
  decoder.decode(paste.substr(400) + "a", queue);
  EXPECT_TRUE(decoder.dropping());
  std::vector<int> keys = drain(queue);
  ASSERT_EQ(keys.size(), 2 * 127);
  EXPECT_EQ(std::vector<int>(keys.end() - 2, keys.end()), (std::vector<int>{0x82, 0xA2}))
      << "the 127th character, い";
  decoder.decode("c\x03", queue);
  EXPECT_TRUE(queue.interruptPending());
  EXPECT_EQ(drain(queue), std::vector<int>{key::interrupt});
  decoder.endOfInput(queue);
  decoder.decode("b", queue);
  EXPECT_EQ(drain(queue), std::vector<int>{'b'});
  for (std::size_t at = 0; at + 1 < keys.size(); at += 2) EXPECT_EQ(keys[at], 0x82) << at;
}

// Its bytes pass through; a lead byte that no second byte follows is no character.
TEST(TerminalKeys, AShiftJisTerminalTypesShiftJis) {
  struct Case {
    std::string bytes;
    std::vector<int> keys;
  };
  const Case cases[] = {
      {"\x82\xa0\x1b[D", {0x82, 0xA0, key::left}},
      {"\x82\r", {'?', key::enter}},
      {"\x82 a", {'?', ' ', 'a'}},
  };
  for (const Case& c : cases) {
    TerminalKeyDecoder decoder("SHIFT_JIS");
    KeyQueue queue;
    decoder.decode(c.bytes, queue);
    EXPECT_EQ(drain(queue), c.keys) << c.bytes;
  }
}

}  // namespace
}  // namespace pasken
