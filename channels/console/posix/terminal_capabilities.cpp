/*
 * Reads a terminal type's cursor and erase sequences out of terminfo once and builds later output
 * from the copies. ofType loads the entry, copies the sequences without their padding and frees
 * the entry again. It also returns types that cannot move the cursor, so movesCursor has to be
 * asked before the movements are relied on.
 */
#include "channels/console/posix/terminal_capabilities.h"

#include <unistd.h>

// Last: it defines the capabilities' long names as macros.
#include <term.h>

namespace pasken {

namespace {

// A string capability of the terminal that setupterm loaded, without its padding ("$<5>"),
// which only slow serial lines needed; empty when the terminal has none.
std::string capability(const char* name) {
  const char* value = tigetstr(name);
  // Null means the entry lacks the capability, -1 that the name is no string capability; neither
  // may be dereferenced.
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return "";
  std::string sequence;
  for (const char* at = value; *at != '\0'; ++at) {
    if (at[0] == '$' && at[1] == '<') {
      const char* close = at;
      while (*close != '\0' && *close != '>') ++close;
      // "ab$<5>c" gives "abc": the loop's own step passes the '>'. A "$<" that is never closed
      // stays as text.
      if (*close == '>') {
        at = close;
        continue;
      }
    }
    sequence += *at;
  }
  return sequence;
}

// `sequence` with its one number parameter filled in.
std::string withCount(const std::string& sequence, int count) {
  const char* filled = tiparm(sequence.c_str(), count);
  return filled != nullptr ? filled : "";
}

}  // namespace

std::optional<TerminalCapabilities> TerminalCapabilities::ofType(const std::string& type) {
  if (type.empty()) return std::nullopt;
  int error = 0;
  // Given a place for the error, setupterm returns on failure instead of ending the process.
  if (setupterm(type.c_str(), STDOUT_FILENO, &error) != 0) return std::nullopt;  // not OK
  TerminalCapabilities capabilities;
  capabilities.up_ = {capability("cuu"), capability("cuu1")};
  capabilities.down_ = {capability("cud"), capability("cud1")};
  capabilities.right_ = {capability("cuf"), capability("cuf1")};
  capabilities.eraseCharacters_ = capability("ech");
  capabilities.eraseToLineEnd_ = capability("el");
  capabilities.eraseBelow_ = capability("ed");
  capabilities.bell_ = capability("bel");
  const bool hardCopy = tigetflag("hc") > 0;
  const bool generic = tigetflag("gn") > 0;
  // Frees the entry, so everything needed from it must be read above.
  del_curterm(cur_term);
  // Without a way up, movesCursor answers false for a printing or generic type.
  if (hardCopy || generic) capabilities.up_ = {};
  return capabilities;
}

bool TerminalCapabilities::movesCursor() const {
  auto moves = [](const Movement& movement) {
    return !movement.counted.empty() || !movement.once.empty();
  };
  return moves(up_) && moves(down_) && moves(right_) && !eraseToLineEnd_.empty();
}

std::string TerminalCapabilities::Movement::times(int count) const {
  // With only the single step, a count of 3 gives three copies of it.
  if (!counted.empty()) return withCount(counted, count);
  std::string repeated;
  for (int step = 0; step < count; ++step) repeated += once;
  return repeated;
}

std::string TerminalCapabilities::up(int count) const { return up_.times(count); }
std::string TerminalCapabilities::down(int count) const { return down_.times(count); }
std::string TerminalCapabilities::right(int count) const { return right_.times(count); }

std::string TerminalCapabilities::eraseCharacters(int count) const {
  return eraseCharacters_.empty() ? "" : withCount(eraseCharacters_, count);
}

}  // namespace pasken
