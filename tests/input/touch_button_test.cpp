/*
 * Checks how one round button decides that a finger is on it, and how it takes, keeps and lets go
 * of that finger through the shared tracker. The first half tests the circle arithmetic alone. The
 * second half feeds touches to the tracker, ages them where a release must be noticed, and then
 * asks the button, whose answer also changes its own state and the tracker's claims.
 */
#include <gtest/gtest.h>

#include "input/lib_touch_button.h"
#include "pad_fixture.h"

namespace {

struct HitCase {
  float x, y;
  bool hit;
  bool deadZone = true;
};

// Circle at (100, 100) radius 50, dead zone (unless the case has none) at (100, 100)
// radius 10.
class HitTest : public ::testing::TestWithParam<HitCase> {};

// Being on the outer edge is a hit, while being on the dead zone's edge is not.
TEST_P(HitTest, CircleAndDeadZoneEdgesAreInclusive) {
  Lib_TouchButton b;
  b.setTouchCircle(100, 100, 50);
  if (GetParam().deadZone) b.setNonTouchCircle(100, 100, 10);
  EXPECT_EQ(b.hits({GetParam().x, GetParam().y}), GetParam().hit);
}

// The fraction is dropped after squaring, not before: (150, 100.4) gives 2500.16, cut to 2500 and
// still a hit, while (150.5, 100) gives 2550 and misses. The far cases start at 46341 because its
// square, 2147488281, is the first to pass the 32-bit limit of 2147483647; a wrapped result could
// look near.
INSTANTIATE_TEST_SUITE_P(Edges, HitTest,
                         ::testing::Values(HitCase{150, 100, true},        // on the edge
                                           HitCase{130, 140, true},        // 30-40-50
                                           HitCase{150.5f, 100, false},    // just outside
                                           HitCase{110, 100, false},       // dead-zone edge
                                           HitCase{106, 108, false},       // inside dead zone
                                           HitCase{111, 100, true},        // just past it
                                           HitCase{150.0f, 100.4f, true},  // truncated
                                           // Squares beyond the int range are far away.
                                           HitCase{100 + 46341, 100, false, false},
                                           HitCase{100 - 46341, 100 - 46341, false, false},
                                           HitCase{-3.0e9f, 100, false, false},
                                           HitCase{1.0e30f, 1.0e30f, false, false},
                                           HitCase{100 + 46341, 100, false},
                                           HitCase{150, 100, true, false}));

class ButtonTest : public PadTest {
 protected:
  void SetUp() override {
    PadTest::SetUp();
    button.setTouchCircle(100, 100, 50);
  }
  Lib_TouchButton button;
};

TEST_F(ButtonTest, SlidingOutStillCountsForThatFrameThenNotAgain) {
  // Both finger tests must follow the same rule, so the sequence runs once for each, with tracker
  // and button reset in between.
  for (auto test : {&Lib_TouchButton::isTouchMove, &Lib_TouchButton::isTouchMulitMove}) {
    tracker().resetAll();
    button.clean();
    down(0, 100, 100);
    tracker().ageEndedFingers();
    EXPECT_TRUE((button.*test)(&tracker(), true));
    move(0, 120, 100);
    EXPECT_TRUE((button.*test)(&tracker(), true));
    // Now 200 from the centre with a radius of 50. The button lets go during this call but still
    // answers true, so the release shows one call later.
    move(0, 300, 100);
    EXPECT_TRUE((button.*test)(&tracker(), true)) << "the frame it leaves";
    EXPECT_EQ(button.finger, -1);
    EXPECT_FALSE((button.*test)(&tracker(), true));
  }
}

TEST_F(ButtonTest, LiftedInsideReturnsFalseThatFrameAndLetsGo) {
  down(0, 100, 100);
  EXPECT_TRUE(button.isTouchMove(&tracker(), true));
  up(0, 100, 110);
  tracker().ageEndedFingers();
  EXPECT_FALSE(button.isTouchMove(&tracker(), true));
  EXPECT_EQ(button.finger, -1);
  EXPECT_FALSE(button.inside);
  // The claim must go together with the finger, or the tracker would go on counting finger 0 as in
  // use.
  EXPECT_FALSE(tracker().claimedBits.test(0));
}

TEST_F(ButtonTest, LiftedOutsideWhileTrackedDropsTheFingerAndStaysPressed) {
  button.animEnabled = true;
  button.sprite = std::make_unique<kelp_lib::Lib_SpriteStudio>();
  // A pressed value of -1 can be told apart from the idle value 0 in shownFrame.
  button.pressFrame = -1;
  down(0, 100, 100);
  EXPECT_TRUE(button.isTouchMulitMove(&tracker(), true));
  EXPECT_EQ(button.shownFrame, -1);
  up(0, 400, 400);
  tracker().ageEndedFingers();
  EXPECT_FALSE(button.isTouchMulitMove(&tracker(), true));
  EXPECT_FALSE(button.inside);
  EXPECT_EQ(button.shownFrame, -1) << "the lost reaction leaves the pressed value";
  // The single-finger test restores the idle look at once when no finger is free.
  tracker().ageEndedFingers();
  EXPECT_FALSE(button.isTouchMove(&tracker(), true));
  EXPECT_EQ(button.shownFrame, 0);
}

TEST_F(ButtonTest, MultiFingerTestNeverTakesFingersThreeAndFour) {
  // These three rest well away from the button, so only fingers 3 and 4 could press it.
  for (int id = 0; id < 3; ++id) down(id, 500, 500);
  down(3, 100, 100);
  down(4, 100, 100);
  EXPECT_FALSE(button.isTouchMulitMove(&tracker(), true));
  // The single-finger test looks at the lowest free finger, also not 3 while 0 is free.
  EXPECT_FALSE(button.isTouchMove(&tracker(), true));
}

TEST_F(ButtonTest, SingleFingerTestRetestsAnUnmovedFirstFingerBeforeASecond) {
  Lib_TouchButton other;
  other.setTouchCircle(400, 100, 50);
  down(0, 100, 100);  // rests on `button`
  down(1, 400, 100);  // free finger on `other`
  EXPECT_TRUE(button.isTouchMove(&tracker(), true));
  // The lookup ignores claims, so it hands over finger 0, which is 300 from this button's centre.
  // The miss also clears the claim that the first button had made.
  EXPECT_FALSE(other.isTouchMove(&tracker(), true)) << "finger 0 is lowest in TouchBegan";
  EXPECT_FALSE(tracker().claimedBits.test(0)) << "the other button dropped finger 0's claim";
  // Any move takes finger 0 out of TouchBegan, even one that stays on its button.
  move(0, 101, 100);
  EXPECT_TRUE(other.isTouchMove(&tracker(), true)) << "now finger 1 is the lowest unmoved";
}

}  // namespace
