#include "channels/console/win32/window_keys.h"

#include "channels/console/key_queue.h"

namespace pasken {

namespace {

// The key codes that editing keys enter the key queue as; keys that type a character come as
// WM_CHAR instead.
std::optional<std::uint8_t> editingKeyCode(WPARAM virtualKey, bool shift) {
  switch (virtualKey) {
    case VK_LEFT:
      return key::left;
    case VK_RIGHT:
      return key::right;
    case VK_UP:
      return key::up;
    case VK_DOWN:
      return key::down;
    case VK_DELETE:
      return key::deleteKey;
    case VK_INSERT:
      return key::insert;
    case VK_HOME:
      return shift ? key::clear : key::home;
    case VK_CLEAR:
      return key::clear;
    case VK_PRIOR:
      return key::pageUp;
    case VK_NEXT:
      return key::pageDown;
    case VK_END:
      return key::end;
  }
  if (virtualKey >= VK_F1 && virtualKey <= VK_F12) return key::functionKey;
  return std::nullopt;
}

}  // namespace

std::optional<std::uint8_t> typedKeyCode(UINT message, WPARAM w, bool shift) {
  switch (message) {
    case WM_CHAR:
      return static_cast<std::uint8_t>(w);
    case WM_KEYDOWN:
      return editingKeyCode(w, shift);
    case WM_SYSKEYDOWN:  // F10 comes as a system key: it would open the menu, which a console
                         // has none of
      if (w == VK_F10) return key::functionKey;
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace pasken
