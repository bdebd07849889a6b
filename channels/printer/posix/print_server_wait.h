// One operation's wait for the print server. CUPS asks the wait every quarter of a second
// while the server has not answered: the wait gives up once its time is over, and at once when
// the user asks the program to end (UserStop), which then ends the program when the library's
// call has returned. From the first look on, until the wait ends, the main window says that the
// printer is waited for (WaitNotice).
#pragma once

#include <cups/cups.h>

#include <chrono>
#include <memory>

#include "channels/console/user_stop.h"
#include "channels/console/wait_notice.h"

namespace pasken {

struct CupsConnectionDeleter {
  void operator()(http_t* connection) const { httpClose(connection); }
};
using CupsConnection = std::unique_ptr<http_t, CupsConnectionDeleter>;

class PrintServerWait {
 public:
  // A wait of `limit` from now; `stop` (or nobody) is asked whether the user wants to end,
  // `notice` (or nobody) shows that the program waits.
  PrintServerWait(std::chrono::milliseconds limit, UserStop* stop, WaitNotice* notice);
  ~PrintServerWait() { removeNotice(); }
  PrintServerWait(const PrintServerWait&) = delete;
  PrintServerWait& operator=(const PrintServerWait&) = delete;

  // A connection of its own to the server that the system names now (it may change between
  // operations), whose waits ask this wait; none when nothing answers in time.
  CupsConnection connect();
  // Whether the wait gave up, for its time or for the user: CUPS may then report a request as
  // answered that the server never took.
  bool cutShort() const { return cutShort_; }
  // The wait is over: the notice goes, and when the user asked the program to end while it
  // waited, the program ends (ProgramEnd).
  void end();

 private:
  static int keepWaiting(http_t* connection, void* wait);
  void removeNotice() noexcept;

  std::chrono::steady_clock::time_point giveUpAt_;
  UserStop* stop_;
  WaitNotice* notice_;
  bool noticeShown_ = false;
  bool cutShort_ = false;
  bool stopAsked_ = false;
};

}  // namespace pasken
