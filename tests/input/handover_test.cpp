#include <gtest/gtest.h>

#include <vector>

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
  for (int i = 0; i < 5; ++i) {
    frame();
    EXPECT_FALSE(heldAtState(14)) << "a button held through the freeze is not seen " << i;
  }
  EXPECT_EQ(gdm().padSeen, std::int32_t(pad_bits::Left)) << "padSeen still caught up";
}

// A button held from one screen into the next (its press reported before the reset, or
// made while the key state was frozen) stays unseen whatever the pad does next, until it
// is let go and pressed again.
TEST_F(HandOverTest, AButtonHeldThroughAResetIsSeenOnlyAfterAFreshPress) {
  struct Case {
    const char* name;
    bool pressedBeforeReset;
    bool letGo;  // else another button is pressed while it stays held
  };
  const Case cases[] = {{"reported, then let go", true, true},
                        {"reported, then jump pressed", true, false},
                        {"pressed while frozen, then let go", false, true},
                        {"pressed while frozen, then jump pressed", false, false}};
  for (const Case& c : cases) {
    SetUp();
    pad->set(2);
    if (c.pressedBeforeReset) {
      down(0, 60, 178);
      frame();
      frame();
      ASSERT_TRUE(heldAtState(14)) << c.name;
      keys.reset(3);
    } else {
      keys.reset(3);
      down(0, 60, 178);
    }
    for (int i = 0; i < 4; ++i) frame();
    if (c.letGo) {
      up(0, 60, 178);
    } else {
      down(1, 1174, 100);
    }
    for (int i = 0; i < 3; ++i) {
      frame();
      EXPECT_FALSE(heldAtState(14)) << c.name << ", frame " << i;
    }
    if (!c.letGo) {
      EXPECT_TRUE(heldAtState(12)) << c.name << ": the fresh press is seen";
      up(1, 1174, 100);
      up(0, 60, 178);
    }
    frame();
    down(0, 60, 178);
    frame();
    frame();
    EXPECT_TRUE(heldAtState(14)) << c.name << ": seen after a fresh press";
    TearDown();
  }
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

namespace {

// The shot key handed over on the menu pad: one hand-over per step, the key state stepped
// after each, and what the screen of the next step sees.
TEST(MenuShotHandOver, AFreshPressIsSeenWhereTheScreenTakesItAndOnlyThen) {
  constexpr int kShot = 10;
  struct Step {
    bool takes, held;
    int freeze;  // a reset of the key state after this step's hand-over, for so many frames
    bool seen;   // whether the key state holds the shot key after the step
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"a press and its release", {{true, true, 0, true}, {true, false, 0, false}}},
      {"a screen that does not take it", {{false, true, 0, false}, {false, false, 0, false}}},
      {"held into a screen that takes it",
       {{false, true, 0, false},
        {true, true, 0, false},
        {true, false, 0, false},
        {true, true, 0, true}}},
      {"held through a reset",
       {{true, true, 3, false},
        {true, true, 0, false},
        {true, true, 0, false},
        {true, true, 0, false},
        {true, true, 0, false},
        {true, false, 0, false},
        {true, true, 0, true}}},
      {"pressed while the key state is frozen",
       {{true, false, 3, false},
        {true, true, 0, false},
        {true, true, 0, false},
        {true, true, 0, false},
        {true, false, 0, false},
        {true, true, 0, true}}},
      {"let go after the screen stops taking it",
       {{true, true, 0, true}, {false, true, 0, false}, {false, false, 0, false}}},
  };
  for (const Case& c : cases) {
    KeyInput keys;
    keys.reset(0);
    input::MenuShot shot;
    int n = 0;
    for (const Step& s : c.steps) {
      input::handOverMenuShot(s.takes, s.held, kShot, shot, keys);
      if (s.freeze != 0) keys.reset(s.freeze);
      keys.update();
      EXPECT_EQ(keys.isOn(kShot), s.seen) << c.name << ", step " << n;
      ++n;
    }
  }
}

}  // namespace
