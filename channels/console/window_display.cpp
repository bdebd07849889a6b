/*
 * Moves the grid's cursor and the device's together, and takes keys from a queue that the device
 * fills.
 */
#include "channels/console/window_display.h"

namespace pasken {

void WindowDisplay::moveCursor(GridPosition to) {
  // Measured before setCursor replaces the old row.
  int rowsDown = to.row - grid_.cursor().row;
  grid_.setCursor(to);
  device_.moveCursor(grid_, rowsDown);
}

void WindowDisplay::waitForKey() {
  while (keys_.empty()) device_.waitForKeys(keys_);
}

std::uint8_t WindowDisplay::nextKey() {
  waitForKey();
  return keys_.pop();
}

void WindowDisplay::discardKeys() {
  keys_.clear();
  device_.discardTypedInput();
}

}  // namespace pasken
