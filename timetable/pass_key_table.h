// A table of pass keys: `KeyTable` (one key per work-file line, in the order of the report) and
// `OrderedKeys` (the same keys in ascending order). A key of 0 marks an empty slot and ends a list.
#pragma once

#include <array>

#include "channels/errors/error_numbers.h"
#include "channels/errors/runtime_error.h"

namespace pasken {

class PassKeyTable {
 public:
  static constexpr int slotCount = 1025;  // slots 0 to 1024
  // The timetable takes slots 0 to 1023: at most 1024 passes.
  static constexpr int timetableSlots = 1024;

  double operator[](int slot) const { return slots_[static_cast<std::size_t>(slot)]; }
  // A slot beyond the table raises 9, as a 1026th kept pass does.
  void store(int slot, double key) {
    if (slot < 0 || slot >= slotCount) fail(error::subscriptOutOfRange);
    slots_[static_cast<std::size_t>(slot)] = key;
  }

 private:
  std::array<double, slotCount> slots_{};
};

}  // namespace pasken
