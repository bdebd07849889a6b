#include "channels/console/win32/window_message_pump.h"

#include <windows.h>

#include "channels/console/console_device.h"

namespace pasken {

bool MessagePump::processPending() {
  bool open = true;
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      open = false;
      break;
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  lastProcessed_ = Clock::now();
  return open;
}

// Between statements the window's messages are processed at most every keyPollInterval.
bool MessagePump::due() const { return Clock::now() - lastProcessed_ >= keyPollInterval; }

void MessagePump::waitForMessage() { WaitMessage(); }

// The window goes on painting while the program sleeps (when it is uncovered, say); no other
// message is taken, so keys typed meanwhile wait for the next statement boundary, and a close
// for the end of the sleep.
void MessagePump::sleepPainting(unsigned milliseconds) {
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_PAINT))
      DispatchMessageA(&message);
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
    if (left <= 0) return;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left), QS_PAINT);
  }
}

}  // namespace pasken
