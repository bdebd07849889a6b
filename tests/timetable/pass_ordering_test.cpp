/*
 * Checks how pass keys are sorted from one table into another, and how a place in the sorted table
 * is traced back to the slot its key came from. The keys are written down as plain lists and
 * stored from slot 0 on; after sorting, slots are compared with the expected order. The moves made
 * during an insertion are counted through the recorded steps. The trace back needs both tables:
 * the unsorted one and the result of sorting it.
 */
#include "timetable/pass_ordering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/timetable/recorded_steps.h"

namespace pasken {
namespace {

using test::recordStep;
using test::running;

// Slots past the given keys are left unstored. The tests need them to read as 0, because a key of
// 0 ends the list.
PassKeyTable tableOf(const std::vector<double>& keys) {
  PassKeyTable table;
  for (std::size_t slot = 0; slot < keys.size(); ++slot) table.store(int(slot), keys[slot]);
  return table;
}

std::vector<double> slotsOf(const PassKeyTable& table, int count) {
  std::vector<double> slots;
  for (int slot = 0; slot < count; ++slot) slots.push_back(table[slot]);
  return slots;
}

struct OrderingCase {
  const char* what;
  std::vector<double> keys;
  std::vector<double> ordered;  // slots 0 on; every later slot must hold 0
};

const OrderingCase orderingCases[] = {
    {"no kept pass", {}, {}},
    {"one pass", {20512210345.0}, {20512210345.0}},
    {"equal keys keep their report order", {5, 3, 7, 3, 7}, {3, 3, 5, 7, 7}},
    {"a key equal to the latest goes right after it", {5, 7, 5}, {5, 5, 7}},
    {"strictly falling times", {9, 8, 7, 6, 5, 4, 3, 2, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"date before time: late on one day, early on the next",
     {180122000001.0, 180121235959.0},
     {180121235959.0, 180122000001.0}},
    {"last second of a year before the first of the next",
     {180101000000.0, 171231235959.0},
     {171231235959.0, 180101000000.0}},
    {"a key of 0 ends the list", {5, 0, 3}, {5}},
};

TEST(OrderPassKeys, OrdersAscendingWithEqualKeysAfterTheStoredOnes) {
  for (const OrderingCase& c : orderingCases) {
    PassKeyTable ordered;
    orderPassKeys(tableOf(c.keys), ordered, recordStep);
    std::vector<double> expected = c.ordered;
    // The zeros make the comparison cover the whole table. For {5, 0, 3} it shows that the 3
    // behind the 0 was not taken: slot 1 must hold 0.
    expected.resize(PassKeyTable::slotCount, 0);
    EXPECT_EQ(slotsOf(ordered, PassKeyTable::slotCount), expected) << c.what;
  }
}

TEST(OrderPassKeys, TakesAtMost1024KeysAndNeverWritesSlot1024) {
  std::vector<double> keys;
  // Each key is smaller than those before it and goes to the front, so the keys taken fill slots 0
  // to 1023 with 3977 up to 5000. Had 3976 been taken as well, it would stand in slot 0.
  for (int n = 0; n < PassKeyTable::slotCount; ++n) keys.push_back(5000 - n);  // falling
  PassKeyTable ordered;
  orderPassKeys(tableOf(keys), ordered, recordStep);
  std::vector<double> expected;
  for (int n = 1023; n >= 0; --n) expected.push_back(5000 - n);
  EXPECT_EQ(slotsOf(ordered, 1024), expected);
  EXPECT_EQ(ordered[1024], 0) << "the 1025th key (3976) is never ordered";
}

// Every insertion moves the slots from 1022 down, the empty ones too.
TEST(OrderPassKeys, MovesStartAtSlot1022) {
  struct MoveCase {
    const char* what;
    std::vector<double> keys;
    int moveStep;
    int moves;
  };
  // The counts include both ends: 1022 down to 0 is 1023 moves, 1022 down to 1 is 1022. With {1,
  // 9, 5} the 9 is put at the end without a move, so the whole count comes from the 5.
  const MoveCase moveCases[] = {
      {"before the only key: slots 1022 down to 0", {5, 3}, step::moveSlotBefore, 1023},
      {"between two keys: slots 1022 down to 1", {1, 9, 5}, step::moveSlotAfter, 1022},
      {"at the end: no move", {1, 2}, step::moveSlotAfter, 0},
  };
  for (const MoveCase& c : moveCases) {
    std::vector<int> steps;
    PassKeyTable ordered;
    orderPassKeys(tableOf(c.keys), ordered, StepEntry(running, &steps));
    EXPECT_EQ(std::count(steps.begin(), steps.end(), c.moveStep), c.moves) << c.what;
  }
}

TEST(KeyTableSlotOf, GivesEachPassOfARunOfEqualKeysItsOwnLine) {
  const PassKeyTable keyTable = tableOf({5, 3, 7, 3, 7});
  PassKeyTable ordered;
  orderPassKeys(keyTable, ordered, recordStep);
  // Ordered 3, 3, 5, 7, 7: the first 3 is work-file line 2, the second line 4; the 5 line 1;
  // the first 7 line 3, the second line 5.
  const int expectedSlots[] = {1, 3, 0, 2, 4};
  for (int orderedSlot = 0; orderedSlot < 5; ++orderedSlot) {
    EXPECT_EQ(keyTableSlotOf(keyTable, ordered, orderedSlot), expectedSlots[orderedSlot])
        << orderedSlot;
  }
}

}  // namespace
}  // namespace pasken
