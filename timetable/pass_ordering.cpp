/*
 * Sorts the pass keys and finds the way back from a sorted key to its pass. The reading phase
 * fills the key table in work file order; orderPasses then copies the keys in ascending order into
 * a second table, where 0 marks a free slot. No index is kept beside the sorted keys, so
 * fetchPassRecord searches the key table again to learn which record to read.
 */
#include "timetable/pass_ordering.h"

#include "channels/errors/error_numbers.h"
#include "channels/errors/runtime_error.h"
#include "timetable/messages.h"
#include "timetable/work_file.h"

namespace pasken {

namespace {

constexpr int lastOrderedSlot = PassKeyTable::timetableSlots - 1;  // 1023

// Moves slots `from` to 1022 up by one, from the top down, leaving slot `from` free.
void moveSlotsUp(PassKeyTable& ordered, int from, int moveStep, StepEntry enterStep) {
  // Going down, a slot is copied before it is overwritten; going up, the value of slot `from`
  // would spread over every slot above. Slot 1023 is still empty here while at most 1023 keys are
  // stored.
  for (int slot = lastOrderedSlot - 1; slot >= from; --slot) {
    enterStep(moveStep);
    ordered.store(slot + 1, ordered[slot]);
  }
}

// Finds the place of key k among the keys already ordered and stores it there.
void insertKey(PassKeyTable& ordered, double k, StepEntry enterStep) {
  for (int j = 0; j <= lastOrderedSlot; ++j) {
    enterStep(step::scanOrderedSlot);
    enterStep(step::testAppend);
    // A 0 in the next slot ends the stored keys, so `ordered` must hold zeros beyond them.
    if (k >= ordered[j] && ordered[j + 1] == 0) {
      enterStep(step::appendKey);
      ordered.store(j + 1, k);
      enterStep(step::appendDone);
      return;
    }
    enterStep(step::testInsertAfter);
    if (k > ordered[j] && k < ordered[j + 1]) {
      enterStep(step::beginMovesAfter);
      moveSlotsUp(ordered, j + 1, step::moveSlotAfter, enterStep);
      enterStep(step::insertKeyAfter);
      ordered.store(j + 1, k);
      enterStep(step::insertAfterDone);
      return;
    }
    enterStep(step::testInsertBefore);
    // True for a new smallest key at slot 0, or behind a run of equal keys: with 5, 5, 9 stored
    // and k = 5, slots 0 and 1 pass all three tests by, and 5 < 9 stores the key at slot 2.
    if (k < ordered[j]) {
      enterStep(step::beginMovesBefore);
      moveSlotsUp(ordered, j, step::moveSlotBefore, enterStep);
      enterStep(step::insertKeyBefore);
      ordered.store(j, k);
      enterStep(step::insertBeforeDone);
      return;
    }
    enterStep(step::nextOrderedSlot);
  }
}

}  // namespace

void orderPassKeys(const PassKeyTable& keyTable, PassKeyTable& ordered, StepEntry enterStep) {
  enterStep(step::copyFirstKey);
  ordered.store(0, keyTable[0]);
  for (int i = 1; i <= lastOrderedSlot; ++i) {
    enterStep(step::takeNextKey);
    const double k = keyTable[i];
    enterStep(step::testKeysEnd);
    if (k == 0) break;
    insertKey(ordered, k, enterStep);
    enterStep(step::nextKey);
  }
  enterStep(step::orderingOver);
}

void orderPasses(MainWindow& window, FileChannels& files, RunState& state, StepEntry enterStep) {
  enterStep(step::orderingBegins);
  enterStep(step::showOrdering);
  window.writeLine(message::orderingStarts);
  enterStep(step::closePassReport);
  files.closeChannels({channel::passReport});
  enterStep(step::closeWorkFile);
  files.closeChannels({channel::workFile});
  orderPassKeys(state.keyTable, state.orderedKeys, enterStep);
  enterStep(step::orderingDone);
}

std::string passKeyText(const PassRecordSegments& pass) {
  std::string digits;
  for (RecordBytes field : {recordField::aosYear, recordField::aosMonth, recordField::aosDay,
                            recordField::aosHour, recordField::aosMinute, recordField::aosSecond})
    digits += pass.field(field);
  return digits;
}

int keyTableSlotOf(const PassKeyTable& keyTable, const PassKeyTable& ordered, int orderedSlot) {
  const double k = ordered[orderedSlot];
  int earlierEqualKeys = 0;
  while (orderedSlot - earlierEqualKeys > 0 && ordered[orderedSlot - earlierEqualKeys - 1] == k)
    ++earlierEqualKeys;
  for (int slot = 0; slot < PassKeyTable::slotCount; ++slot) {
    // The count drops only on a match: for keys 9, 5, 5 ordered as 5, 5, 9, ordered slot 1 has one
    // earlier equal, so slot 1 is passed over and slot 2 returned.
    if (keyTable[slot] == k && earlierEqualKeys-- == 0) return slot;
  }
  // Every ordered key was copied from the key table, so the search always ends above; running
  // off the table's end is what a search past slot 1024 would meet.
  fail(error::subscriptOutOfRange);
}

std::string fetchPassRecord(FileChannels& files, const RunState& state, int orderedSlot,
                            const RowSteps& steps, StepEntry enterStep) {
  enterStep(steps.searchKey);
  const int slot = keyTableSlotOf(state.keyTable, state.orderedKeys, orderedSlot);
  // Records and keys are stored in the same order, slots counting from 0 and lines from 1.
  return readPassRecord(files, slot + 1, steps, enterStep);
}

}  // namespace pasken
