#include "channels/text/half_width.h"

#include "channels/text/shift_jis.h"

namespace pasken {

namespace {

constexpr unsigned char punctuationLead = 0x81;
constexpr unsigned char letterLead = 0x82;

// The letters and digits stand in the order of ASCII on the row of lead byte 0x82.
struct LetterRun {
  unsigned char firstTrail;
  unsigned char lastTrail;
  char first;
};
constexpr LetterRun letterRuns[] = {{0x4F, 0x58, '0'}, {0x60, 0x79, 'A'}, {0x81, 0x9A, 'a'}};

// The blank and the signs are spread over the row of lead byte 0x81; the full-width quotation
// mark and apostrophe exist only among the extensions of CP932, twice each.
struct FullWidthSign {
  unsigned char lead;
  unsigned char trail;
  char ascii;
};
constexpr FullWidthSign signs[] = {
    {0x81, 0x40, ' '}, {0x81, 0x43, ','},  {0x81, 0x44, '.'}, {0x81, 0x46, ':'},  {0x81, 0x47, ';'},
    {0x81, 0x48, '?'}, {0x81, 0x49, '!'},  {0x81, 0x4D, '`'}, {0x81, 0x4F, '^'},  {0x81, 0x51, '_'},
    {0x81, 0x5E, '/'}, {0x81, 0x5F, '\\'}, {0x81, 0x60, '~'}, {0x81, 0x62, '|'},  {0x81, 0x69, '('},
    {0x81, 0x6A, ')'}, {0x81, 0x6D, '['},  {0x81, 0x6E, ']'}, {0x81, 0x6F, '{'},  {0x81, 0x70, '}'},
    {0x81, 0x7B, '+'}, {0x81, 0x7C, '-'},  {0x81, 0x81, '='}, {0x81, 0x83, '<'},  {0x81, 0x84, '>'},
    {0x81, 0x90, '$'}, {0x81, 0x93, '%'},  {0x81, 0x94, '#'}, {0x81, 0x95, '&'},  {0x81, 0x96, '*'},
    {0x81, 0x97, '@'}, {0xEE, 0xFB, '\''}, {0xEE, 0xFC, '"'}, {0xFA, 0x56, '\''}, {0xFA, 0x57, '"'},
};

// The ASCII form of the double-byte character `lead` `trail`, or 0 when it has none.
char asciiFormOf(unsigned char lead, unsigned char trail) {
  if (lead == letterLead) {
    for (const LetterRun& run : letterRuns) {
      if (trail >= run.firstTrail && trail <= run.lastTrail)
        return static_cast<char>(run.first + (trail - run.firstTrail));
    }
    return 0;
  }
  if (lead != punctuationLead && lead != 0xEE && lead != 0xFA) return 0;
  for (const FullWidthSign& sign : signs) {
    if (sign.lead == lead && sign.trail == trail) return sign.ascii;
  }
  return 0;
}

}  // namespace

std::string withHalfWidthAscii(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t index = 0; index < text.size();) {
    const std::size_t length = shiftJisCharacterLength(text, index);
    const char ascii = length == 2 ? asciiFormOf(static_cast<unsigned char>(text[index]),
                                                 static_cast<unsigned char>(text[index + 1]))
                                   : 0;
    if (ascii != 0) {
      result += ascii;
    } else {
      result.append(text.substr(index, length));
    }
    index += length;
  }
  return result;
}

}  // namespace pasken
