// What the user's terminal can do, as its terminfo entry (the type that TERM names) says: the
// sequences that move the cursor and erase, which the terminal screen writes.
#pragma once

#include <optional>
#include <string>

namespace pasken {

class TerminalCapabilities {
 public:
  // The entry of the terminal type `type`; nothing when terminfo has none by that name (or
  // the name is empty).
  static std::optional<TerminalCapabilities> ofType(const std::string& type);

  // Whether the cursor can go up, down and right, and a line be erased from the cursor on:
  // what painting the grid's rows in place needs. A terminal that cannot (a dumb terminal, a
  // printing one) is used as a stream of lines.
  bool movesCursor() const;

  // The sequences; `count` is at least 1.
  std::string up(int count) const;
  std::string down(int count) const;
  std::string right(int count) const;
  // Blanks `count` cells from the cursor on without moving it; empty when the terminal has no
  // such sequence.
  std::string eraseCharacters(int count) const;
  std::string eraseToLineEnd() const { return eraseToLineEnd_; }
  // Blanks the rest of the screen from the cursor on; empty when the terminal cannot.
  std::string eraseBelow() const { return eraseBelow_; }
  std::string bell() const { return bell_; }

 private:
  // A sequence with a count: the one that takes the count, or the one for a single step
  // repeated.
  struct Movement {
    std::string counted;
    std::string once;
    std::string times(int count) const;
  };

  Movement up_;
  Movement down_;
  Movement right_;
  std::string eraseCharacters_;
  std::string eraseToLineEnd_;
  std::string eraseBelow_;
  std::string bell_;
};

}  // namespace pasken
