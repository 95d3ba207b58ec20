/*
 * Checks how the pad's bits reach the key state. A hand-over reports only when padHeld differs
 * from padSeen; until then queued presses and releases wait, and the press then goes first. Some
 * tests set the global bits by hand, others move fingers through whole frames.
 */
#include <gtest/gtest.h>

#include "pad_fixture.h"

namespace {

using HandOverTest = PadTest;

TEST_F(HandOverTest, EveryPadBitBecomesItsKeyCode) {
  for (const input::PadKeyRow& row : input::kPadKeyTable) {
    KeyInput k;
    // Lifts the freeze that construction sets, under which the hand-over's reports are dropped.
    k.reset(0);
    gdm() = GlobalDataManager();
    gdm().padHeld = row.mask;
    gdm().padPressed = row.mask;
    input::handOverPad(gdm(), k);
    EXPECT_EQ(k.physicalBits, 1u << (row.code - 1)) << row.code;
  }
}

TEST_F(HandOverTest, PressAndReleaseWithinOneFrameWaitForTheNextChangeThenPressComesFirst) {
  gdm().padPressed = pad_bits::Jump;
  gdm().padReleased = pad_bits::Jump;
  input::handOverPad(gdm(), keys);
  EXPECT_EQ(keys.physicalBits, 0u);
  EXPECT_EQ(gdm().padPressed, pad_bits::Jump) << "kept for a later frame";
  // Left is a change, so the waiting jump goes out with it. Jump is code 12, hence index 11, and
  // each update applies one of its two flips.
  gdm().padHeld = pad_bits::Left;
  gdm().padPressed |= pad_bits::Left;
  input::handOverPad(gdm(), keys);
  EXPECT_EQ(keys.pendingToggles[11], 2) << "jump pressed, then released";
  EXPECT_EQ(keys.physicalBits, 1u << 13);
  EXPECT_EQ(gdm().padSeen, std::int32_t(pad_bits::Left));
  EXPECT_EQ(gdm().padPressed, 0u);
  keys.update();
  EXPECT_TRUE(keys.isOn(12));
  keys.update();
  EXPECT_FALSE(keys.isOn(12));
}

TEST_F(HandOverTest, ReportsAreDroppedWhileTheKeyStateIsFrozen) {
  pad->set(2);
  keys.reset(3);
  down(0, 60, 178);
  // padSeen catches up although the report was dropped, so a finger that stays down is no longer a
  // change and is not reported after the freeze either.
  for (int i = 0; i < 5; ++i) {
    frame();
    EXPECT_FALSE(heldAtState(14)) << "a button held through the freeze is not seen " << i;
  }
  EXPECT_EQ(gdm().padSeen, std::int32_t(pad_bits::Left)) << "padSeen still caught up";
  EXPECT_EQ(gdm().padPressed, pad_bits::Left) << "held frames keep queueing the press";
  // Letting go reports the queued press with the release: one frame held, press first.
  up(0, 60, 178);
  frame();
  EXPECT_FALSE(heldAtState(14));
  frame();
  EXPECT_TRUE(heldAtState(14));
  frame();
  EXPECT_FALSE(heldAtState(14));
  down(0, 60, 178);
  frame();
  frame();
  EXPECT_TRUE(heldAtState(14)) << "seen after a fresh press";
}

// A finger counts only if it is down when the pad updates, unlike a tapped key, which still gives
// one frame.
TEST_F(HandOverTest, TouchBegunAndEndedBetweenTwoFramesPressesNothing) {
  pad->set(2);
  down(0, 1174, 100);
  up(0, 1174, 100);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(frame(), 0u) << i;
    EXPECT_FALSE(heldAtState(12)) << i;
  }
}

}  // namespace
