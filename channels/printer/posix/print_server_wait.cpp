/*
 * Bounds the time spent on the print server with one deadline, fixed at construction and shared by
 * connecting and all later requests. CUPS calls back into this object while it waits, and the
 * flags set there tell end() what to do.
 */
#include "channels/printer/posix/print_server_wait.h"

#include <algorithm>

namespace pasken {

namespace {

constexpr double secondsBetweenLooks = 0.25;

}  // namespace

PrintServerWait::PrintServerWait(std::chrono::milliseconds limit, UserStop* stop,
                                 WaitNotice* notice)
    : giveUpAt_(std::chrono::steady_clock::now() + limit), stop_(stop), notice_(notice) {}

CupsConnection PrintServerWait::connect() {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      giveUpAt_ - std::chrono::steady_clock::now());
  CupsConnection connection(
      httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                   std::max<int>(1, static_cast<int>(left.count())), nullptr));
  // The connection keeps a pointer to this wait, so the wait must outlive it.
  if (connection) httpSetTimeout(connection.get(), secondsBetweenLooks, keepWaiting, this);
  return connection;
}

// Called while a request waits for the server: 1 to wait on, 0 to give up.
int PrintServerWait::keepWaiting(http_t*, void* wait) {
  auto& self = *static_cast<PrintServerWait*>(wait);
  self.stopAsked_ = self.stop_ && self.stop_->requested();
  if (!self.stopAsked_ && std::chrono::steady_clock::now() < self.giveUpAt_) {
    if (!self.noticeShown_ && self.notice_) self.notice_->showPrinterWaitNotice();
    self.noticeShown_ = true;
    return 1;
  }
  self.cutShort_ = true;
  return 0;
}

// Clearing the flag makes a second call harmless: the destructor calls this again after end().
void PrintServerWait::removeNotice() noexcept {
  if (noticeShown_ && notice_) notice_->removeWaitNotice();
  noticeShown_ = false;
}

void PrintServerWait::end() {
  removeNotice();
  // A stop counts here only if it is what cut the wait short.
  if (cutShort_ && stopAsked_ && stop_) stop_->endIfRequested();
}

}  // namespace pasken
