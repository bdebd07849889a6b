// The main window as its operations see it: the text grid, shown on the console device as it
// changes, and the queue of the keys typed into it.
#pragma once

#include <cstdint>
#include <string_view>

#include "channels/console/console_device.h"
#include "channels/console/key_queue.h"
#include "channels/console/text_grid.h"

namespace pasken {

class WindowDisplay {
 public:
  explicit WindowDisplay(ConsoleDevice& device) : device_(device) {}

  // Writes into the grid and shows the laid-out bytes.
  void write(std::string_view text) { device_.show(grid_, grid_.write(text)); }
  void moveCursor(GridPosition to);
  GridPosition cursor() const { return grid_.cursor(); }
  const TextGrid& grid() const { return grid_; }

  KeyQueue& keys() { return keys_; }
  // The next key, waiting for one when none is queued.
  std::uint8_t nextKey();
  void waitForKey();
  // Empties the queue and whatever the device still holds of the typed input.
  void discardKeys();
  void pollKeys() { device_.pollKeys(keys_); }

  bool keepsTextAfterEnd() const { return device_.keepsTextAfterEnd(); }
  bool writesOverText() const { return device_.writesOverText(); }
  void beep() { device_.beep(); }
  void sleepMilliseconds(unsigned milliseconds) { device_.sleepMilliseconds(milliseconds); }

 private:
  ConsoleDevice& device_;
  TextGrid grid_;
  KeyQueue keys_;
};

}  // namespace pasken
