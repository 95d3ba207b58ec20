/*
 * Checks how fingers and the mouse are given the touch ids 0 to 4. Each test works on one
 * TouchSlots from start to end, so every expectation depends on the presses and releases before
 * it.
 */
#include "platform/engine/touch_slots.h"

#include <gtest/gtest.h>

namespace {

using engine::internal::TouchSlots;

TEST(TouchSlots, FingersTakeTheLowestFreeIdAndKeepItUntilTheyLift) {
  TouchSlots slots;
  EXPECT_EQ(slots.pressFinger(901), 0);
  EXPECT_EQ(slots.pressFinger(17), 1);
  EXPECT_EQ(slots.pressFinger(5), 2);
  EXPECT_EQ(slots.pressFinger(17), -1) << "a finger already down lands only once";
  EXPECT_EQ(slots.releaseFinger(17), 1);
  EXPECT_EQ(slots.fingerSlot(17), -1);
  EXPECT_EQ(slots.fingerSlot(5), 2) << "the others keep their ids";
  EXPECT_EQ(slots.pressFinger(42), 1) << "the freed id is reused first";
  // Ids 0, 1 and 2 are held by fingers 901, 42 and 5, so the next free one is 3.
  EXPECT_EQ(slots.pressFinger(43), 3);
  EXPECT_EQ(slots.pressFinger(44), 4);
  EXPECT_EQ(slots.pressFinger(45), -1) << "only five touches";
  // The refused press left nothing behind, so there is no id to give back.
  EXPECT_EQ(slots.releaseFinger(45), -1);
  EXPECT_EQ(slots.releaseFinger(901), 0);
  EXPECT_EQ(slots.pressFinger(45), 0);
}

TEST(TouchSlots, TheMouseIsTouchZeroWhenNoFingerHoldsIt) {
  TouchSlots slots;
  EXPECT_EQ(slots.pressFinger(1), 0);
  EXPECT_EQ(slots.pressMouse(), -1);
  // The mouse was refused while finger 1 held id 0, so its release must not free that finger's id.
  EXPECT_EQ(slots.releaseMouse(), -1);
  slots.releaseFinger(1);
  EXPECT_EQ(slots.pressMouse(), 0);
  EXPECT_EQ(slots.mouseSlot(), 0);
  EXPECT_EQ(slots.pressMouse(), -1);
  EXPECT_EQ(slots.pressFinger(2), 1) << "a finger while the mouse is held";
  EXPECT_EQ(slots.releaseMouse(), 0);
  EXPECT_EQ(slots.mouseSlot(), -1);
  // Finger 2 is still down here; clearing forgets it without a release.
  slots.clear();
  EXPECT_EQ(slots.fingerSlot(2), -1);
  EXPECT_EQ(slots.pressFinger(3), 0);
}

}  // namespace
