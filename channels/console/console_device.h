// Where the main window's text appears and where its keys come from: the terminal or a pipe
// on Linux, a real window on Windows. The main window's grid (text_grid.h) lays the text out;
// a device only shows it: a window paints the grid itself, a stream writes the bytes that were
// laid out.
#pragma once

#include <chrono>
#include <memory>
#include <string_view>

#include "channels/console/key_queue.h"
#include "channels/console/text_grid.h"

namespace pasken {

// Between statements a device takes the keys typed so far at most this often: asking the
// system for them costs a system call or more (under wine a call to its server of about 20
// microseconds, the work of a hundred statements), and a user can neither see nor feel a few
// milliseconds. An interrupt typed is seen within it all the same.
inline constexpr std::chrono::milliseconds keyPollInterval{10};

class ConsoleDevice {
 public:
  virtual ~ConsoleDevice() = default;

  // `written` was just written into `grid` at its cursor, which the main window owns and which
  // lives as long as the device shows it. `written` is Shift_JIS text as the grid laid it out:
  // printable bytes, CR (to column 0) and LF (one row down, the column kept; below the bottom
  // row the screen scrolls); lines never pass column 80: the grid writes CR LF where a line
  // wraps.
  virtual void show(const TextGrid& grid, std::string_view written) = 0;
  // The grid's cursor was moved `rowsDown` rows down (up when negative) to where it now stands.
  // The line editor moves it only within the line being typed, whose rows are on screen.
  virtual void moveCursor(const TextGrid& grid, int rowsDown) = 0;
  // Takes the keys typed so far into the queue without waiting (at most every
  // keyPollInterval: called sooner, it may take none). Throws ProgramEnd when the window has
  // been closed.
  virtual void pollKeys(KeyQueue& queue) = 0;
  // Waits until at least one key is in the queue. Throws ProgramEnd when the window is
  // closed (or, for a pipe, standard input ends) while it waits.
  virtual void waitForKeys(KeyQueue& queue) = 0;
  // Discards whatever the device still holds of the typed input (a pipe's rest of a line).
  virtual void discardTypedInput() {}
  virtual void beep() = 0;
  virtual void sleepMilliseconds(unsigned milliseconds) = 0;
  // False for a window that goes with the program and its text with it; a terminal keeps the
  // text in its scrollback, a pipe in what it was written to.
  virtual bool keepsTextAfterEnd() const { return true; }
  // Whether text once shown can be written over: on a screen (a window, a terminal) the cursor
  // moves back over it; what a stream (a pipe) was given stays as it was written.
  virtual bool writesOverText() const { return true; }
};

// The console of this process: on Linux the terminal when standard input and standard output
// are both terminals, else the pipe console on them.
std::unique_ptr<ConsoleDevice> openProcessConsole();

}  // namespace pasken
