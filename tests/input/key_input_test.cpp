/*
 * Checks the key state on its own, without a pad. A report changes the physical state at once and
 * queues a flip; each update() applies one waiting flip per key to the held state that isOn() and
 * getKey() read, so a press shows only after an update. Code n lives in bit n - 1 and in
 * pendingToggles[n - 1].
 */
#include "input/key_input.h"

#include <gtest/gtest.h>

#include "app/canvas.h"

namespace {

// Gives the tests a Canvas whose key members they can read; run() stays empty because no test
// starts it.
class FakeCanvas : public Canvas {
 public:
  void run() override {}
};

TEST(KeyInputTest, GetKeyAnswersZeroWhileHeldAndMinusOneOtherwise) {
  KeyInput keys;
  keys.reset(0);
  EXPECT_EQ(input::getKey(keys, 12), -1);
  keys._keyPressed(12);
  keys.update();
  EXPECT_EQ(input::getKey(keys, 12), 0);
  EXPECT_EQ(input::getKey(keys, 13), -1);
}

TEST(KeyInputTest, CodesOutsideOneToTwentyTwoAreNeverOn) {
  KeyInput keys;
  keys.reset(0);
  for (int code = -2; code <= 40; ++code) keys._keyPressed(code);
  keys.update();
  EXPECT_EQ(keys.heldBits, (1u << 22) - 1);
  // Code 31 appears in the key code table but lies outside the range, so it must read as not held.
  for (int code : {31, 0, 23, 40, -1}) EXPECT_FALSE(keys.isOn(code)) << code;
  EXPECT_TRUE(keys.isOn(1));
  EXPECT_TRUE(keys.isOn(22));
}

TEST(KeyInputTest, PressAndReleaseInOneFrameHoldExactlyOneFrame) {
  KeyInput keys;
  keys.reset(0);
  keys._keyPressed(15);
  keys._keyReleased(15);
  keys.update();
  EXPECT_TRUE(keys.isOn(15));
  keys.update();
  EXPECT_FALSE(keys.isOn(15));
  keys.update();
  EXPECT_FALSE(keys.isOn(15));
}

// A press reported during the freeze is kept: three updates leave it waiting and the fourth
// applies it.
TEST(KeyInputTest, ResetFreezesForItsFrames) {
  KeyInput keys;
  EXPECT_EQ(keys.suspendFrames, 3) << "construction resets with 3";
  keys._keyPressed(10);
  for (int i = 0; i < 3; ++i) {
    keys.update();
    EXPECT_FALSE(keys.isOn(10)) << i;
  }
  keys.update();
  EXPECT_TRUE(keys.isOn(10));
  keys.reset(2);
  EXPECT_EQ(keys.heldBits, 0u);
  EXPECT_EQ(keys.physicalBits, 0u);
  EXPECT_EQ(keys.pendingToggles[9], 0);
}

// Only a change of the physical state queues a flip, so a second press, or the release of a key
// that is already up, adds nothing.
TEST(KeyInputTest, RepeatedReportsWithoutChangeCountOnce) {
  KeyInput keys;
  keys.reset(0);
  keys._keyPressed(7);
  keys._keyPressed(7);
  EXPECT_EQ(keys.pendingToggles[6], 1);
  keys._keyReleased(8);
  EXPECT_EQ(keys.pendingToggles[7], 0);
  keys.update();
  keys.update();
  EXPECT_TRUE(keys.isOn(7));
}

TEST(KeyInputTest, PendingFlipsStayWithinFourAndEndOnThePhysicalState) {
  for (int reports = 1; reports <= 9; ++reports) {
    KeyInput keys;
    keys.reset(0);
    for (int r = 0; r < reports; ++r) {
      if (r % 2 == 0) {
        keys._keyPressed(16);
      } else {
        keys._keyReleased(16);
      }
      // The count runs 1, 2, 3, 4, 3, 4 and so on. A fifth flip takes a pair away, which keeps the
      // count odd or even and so the final state right. Five updates then outlast the four flips.
      EXPECT_LE(keys.pendingToggles[15], 4) << reports;
    }
    for (int f = 0; f < 5; ++f) keys.update();
    EXPECT_EQ(keys.pendingToggles[15], 0) << reports;
    EXPECT_EQ(keys.isOn(16), reports % 2 == 1) << reports;
  }
}

TEST(KeyInputTest, FifthPendingFlipLeavesThree) {
  KeyInput keys;
  keys.reset(0);
  for (int r = 0; r < 2; ++r) {
    keys._keyPressed(1);
    keys._keyReleased(1);
  }
  EXPECT_EQ(keys.pendingToggles[0], 4);
  keys._keyPressed(1);
  EXPECT_EQ(keys.pendingToggles[0], 3);
}

TEST(KeyInputTest, KeyCodeTableFollowsTheKeypadRows) {
  FakeCanvas canvas;
  const auto& table = input::VT_TMP_KeyCode(canvas);
  const std::array<std::int32_t, 18> expected = {15, 16, 14, 13, 17, 2,  3, 4,  5,
                                                 6,  7,  8,  9,  10, 11, 1, 12, 31};
  EXPECT_EQ(table, expected);
}

TEST(KeyInputTest, PushAnyKeyLooksAtBackMenuAndTheFirstSeventeenCodes) {
  FakeCanvas canvas;
  const auto& table = input::VT_TMP_KeyCode(canvas);
  struct Case {
    int code;
    int answer;
  };
  for (const Case& c : {Case{0, -1}, Case{20, 0}, Case{21, 0}, Case{12, 0}, Case{1, 0}, Case{15, 0},
                        Case{18, -1}, Case{22, -1}}) {
    KeyInput keys;
    keys.reset(0);
    // Code 0 means no press at all. Codes 20 and 21 are not in the table and count through keyBack
    // and keyMenu, while 18 and 22 are valid codes that are not looked at.
    if (c.code != 0) keys._keyPressed(c.code);
    keys.update();
    EXPECT_EQ(input::isPushAnyKey(keys, table.data(), canvas.keyBack, canvas.keyMenu), c.answer)
        << c.code;
  }
}

}  // namespace
