// Keys typed into the main window and not yet taken by the program.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

namespace pasken {

// Control codes that editing keys enter as.
namespace key {
// F1 to F12: keys that type nothing and edit nothing; like any key, one ends a pause.
inline constexpr int functionKey = 0;
inline constexpr int interrupt = 3;  // Ctrl+C
inline constexpr int deleteKey = 4;
inline constexpr int eraseToEnd = 5;  // Ctrl+E
inline constexpr int backspace = 8;
inline constexpr int home = 11;
inline constexpr int clear = 12;  // Shift+Home, Clear
inline constexpr int enter = 13;
inline constexpr int insert = 18;
inline constexpr int pageUp = 19;
inline constexpr int pageDown = 20;
inline constexpr int end = 21;
inline constexpr int cancelLine = 24;  // Ctrl+X
inline constexpr int escape = 27;
inline constexpr int right = 28;
inline constexpr int left = 29;
inline constexpr int up = 30;
inline constexpr int down = 31;
}  // namespace key

class KeyQueue {
 public:
  static constexpr std::size_t capacity = 255;

  // A key that does not fit into the full queue is lost, as on the real window.
  void push(std::uint8_t code) {
    if (code == key::interrupt) interruptPending_ = true;
    if (keys_.size() < capacity) keys_.push_back(code);
  }
  // The codes of one key (both bytes of a double-byte character) go in whole or not at all:
  // false when they do not all fit.
  bool pushWhole(std::string_view codes) {
    if (keys_.size() + codes.size() > capacity) return false;
    for (char code : codes) push(static_cast<std::uint8_t>(code));
    return true;
  }
  bool empty() const { return keys_.empty(); }
  bool full() const { return keys_.size() == capacity; }
  std::uint8_t pop() {
    std::uint8_t code = keys_.front();
    keys_.pop_front();
    return code;
  }
  void clear() { keys_.clear(); }
  bool interruptPending() const { return interruptPending_; }
  void clearInterrupt() { interruptPending_ = false; }

 private:
  std::deque<std::uint8_t> keys_;
  bool interruptPending_ = false;
};

}  // namespace pasken
