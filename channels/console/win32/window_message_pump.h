// Where the main window's messages are processed: only when the program asks (at statement
// boundaries and while it waits for keys), as in a program of one thread; while the program
// sleeps, only painting.
#pragma once

#include <chrono>

namespace pasken {

class MessagePump {
 public:
  // Processes every pending message of the thread; false when the quit message came, that is
  // when the window has been closed.
  bool processPending();
  // True once enough time has passed since the messages were last processed to ask again.
  bool due() const;
  // Waits until a message comes.
  static void waitForMessage();
  // Sleeps `milliseconds`, painting what needs it meanwhile and taking no other message.
  static void sleepPainting(unsigned milliseconds);

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point lastProcessed_;
};

}  // namespace pasken
