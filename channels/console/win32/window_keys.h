// Which keyboard messages of the main window enter the key queue, and as what: typed
// characters (WM_CHAR) as their bytes, editing keys as the control codes of key_queue.h, the
// function keys as the key that types nothing.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

namespace pasken {

// The key code that the keyboard message `message` with `w` enters the queue as, `shift`
// telling whether Shift is down; nothing for a message that is no key of the program's (it is
// left to the system).
std::optional<std::uint8_t> typedKeyCode(UINT message, WPARAM w, bool shift);

}  // namespace pasken
