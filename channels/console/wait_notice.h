// What the user is told while the program waits outside its statements for something that may
// take long: a line on the main window saying what is waited for, taken away when the wait
// ends. The main window knows how to show it.
#pragma once

namespace pasken {

class WaitNotice {
 public:
  virtual ~WaitNotice() = default;
  // Shows that the program waits for the printer (its print server to answer), until
  // removeWaitNotice. Never throws, so that it may be called from a library's callback.
  virtual void showPrinterWaitNotice() noexcept = 0;
  // Takes the line away again: the window shows what it showed before, with the cursor where
  // it stood. Nothing when no notice is shown. Never throws.
  virtual void removeWaitNotice() noexcept = 0;
};

}  // namespace pasken
