/*
 * Checks the table of five fingers that the buttons read: the states a touch passes through, the
 * claims that mark a finger as used, and the count of back key releases. Touch events write states
 * and positions at once, while ageEndedFingers, called once a frame, moves a lifted finger on to
 * idle. The buttons therefore get one frame in which they can see the end of a touch.
 */
#include <gtest/gtest.h>

#include "input/lib_multi_input.h"
#include "pad_fixture.h"
#include "platform/engine/node.h"

using kelp_lib::Lib_MultiInput;

namespace {

using TrackerTest = PadTest;

TEST_F(TrackerTest, TouchEndedInTheFrameItBeganIsSeenEndedOnceThenIdle) {
  down(0, 10, 20);
  up(0, 30, 40);
  tracker().ageEndedFingers();
  EXPECT_EQ(tracker().getState(0), Lib_MultiInput::TouchEnded);
  // The point of release replaces the point where the touch began.
  EXPECT_EQ(tracker().getTouchPos(0), (engine::Vec2{30, 40}));
  tracker().ageEndedFingers();
  EXPECT_EQ(tracker().getState(0), Lib_MultiInput::TouchNone);
  EXPECT_EQ(tracker().getTouchPos(0), (engine::Vec2{0, 0}));
  EXPECT_FALSE(tracker().isMultiTouch(0));
}

TEST_F(TrackerTest, CheckFingerNoTakesTheLowestFingerInThatStateEvenWhenClaimed) {
  down(1, 5, 5);
  EXPECT_EQ(tracker().checkFingerNo(Lib_MultiInput::TouchBegan), 1);
  down(3, 6, 6);
  // The first call already claimed finger 1, yet it is returned again in preference to the free
  // finger 3.
  EXPECT_EQ(tracker().checkFingerNo(Lib_MultiInput::TouchBegan), 1);
  EXPECT_EQ(tracker().checkFingerNo(Lib_MultiInput::TouchMoved), -1);
  EXPECT_EQ(tracker().checkFingerNo(Lib_MultiInput::TouchEnded), -1);
  move(3, 7, 7);
  EXPECT_EQ(tracker().checkFingerNo(Lib_MultiInput::TouchMoved), 3);
}

TEST_F(TrackerTest, IsTouchFingerIsTrueOnlyWhenEveryActiveFingerIsClaimed) {
  // With no finger down there is nothing left unclaimed, so the answer is true.
  EXPECT_TRUE(tracker().isTouchFinger());
  down(0, 1, 1);
  down(2, 1, 1);
  EXPECT_FALSE(tracker().isTouchFinger());
  tracker().checkFingerNo(Lib_MultiInput::TouchBegan);  // claims 0
  // Finger 2 is still down and unclaimed, and one such finger is enough to make the answer false.
  EXPECT_FALSE(tracker().isTouchFinger());
  tracker().claimedBits.set(2);
  EXPECT_TRUE(tracker().isTouchFinger());
  tracker().clearTouchUse(-1);
  tracker().clearTouchUse(2);
  EXPECT_FALSE(tracker().isTouchFinger());
}

TEST_F(TrackerTest, BackKeyCountsOnReleaseOnlyAndOtherKeysAreIgnored) {
  key(engine::key::Back, true);
  EXPECT_EQ(tracker().backKeyPressed, 0);
  key(engine::key::Enter, false);
  EXPECT_EQ(tracker().backKeyPressed, 0);
  key(engine::key::Back, false);
  EXPECT_EQ(tracker().backKeyPressed, 1);
}

TEST_F(TrackerTest, SixthFingerIsRefusedAndTheOthersKeepWorking) {
  for (int id = 0; id < 5; ++id) down(id, float(id), 0);
  // Ids 0 to 4 have filled the table. The later move and end of id 5 are sent as well, to show
  // that they disturb none of the five.
  engine::Touch sixth{5, {99, 99}};
  engine::Event e;
  EXPECT_FALSE(tracker().onTouchBegan(&sixth, &e));
  tracker().onTouchMoved(&sixth, &e);
  tracker().onTouchEnded(&sixth, &e);
  for (int id = 0; id < 5; ++id) EXPECT_TRUE(tracker().isMultiTouch(id)) << id;
  move(4, 8, 8);
  EXPECT_EQ(tracker().getState(4), Lib_MultiInput::TouchMoved);
}

TEST_F(TrackerTest, FingerNumbersOutsideTheFiveReadIdle) {
  down(0, 3, 4);
  // Finger 0 gets a state and position that are not idle, so a bad number that ended up reading
  // its entry would show.
  move(0, 3, 4);
  for (int finger : {-1, 5, 40}) {
    EXPECT_EQ(tracker().getState(finger), Lib_MultiInput::TouchNone) << finger;
    EXPECT_EQ(tracker().getTouchPos(finger), (engine::Vec2{0, 0})) << finger;
    EXPECT_FALSE(tracker().isMultiTouch(finger)) << finger;
    EXPECT_FALSE(tracker().isMultiTouchMove(finger)) << finger;
  }
}

TEST_F(TrackerTest, BeganPositionIsConvertedIntoTheInputNodesSpace) {
  engine::Node* node = engine::Node::create();
  node->setPosition(100, 50);
  node->setScale(2.0f);
  tracker().inputNode = node;
  down(0, 300, 250);
  // The node's offset is taken off and its scale divided out: (300 - 100) / 2 = 100 and (250 - 50)
  // / 2 = 100.
  EXPECT_EQ(tracker().getTouchPos(0), (engine::Vec2{100, 100}));
  move(0, 300, 250);  // moves are stored as they come
  EXPECT_EQ(tracker().getTouchPos(0), (engine::Vec2{300, 250}));
  // Cleared before the drain releases the node, so the tracker is not left pointing at it.
  tracker().inputNode = nullptr;
  engine::AutoreleasePool::instance().drain();
}

}  // namespace
