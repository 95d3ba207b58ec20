// The moves that define how the player feels, frame by frame on small maps.
#include <gtest/gtest.h>

#include "world/player/player_fixture.h"

namespace world_test {

class Feel : public PlayerTest {};

// The rise adds up to 14 + 12 + 10 + 7 + 5 + 3 + 2 + 1 = 54 pixels and the fall runs the same
// numbers backwards, so the last fall of 14 ends exactly on the floor and is not cut.
TEST_F(Feel, AJumpFromFlatGroundRisesOnTheCurveAndLandsWhereItStarted) {
  flatRoom();
  stand(48, 160);
  hold(c->bindJump);
  EXPECT_EQ(fallSteps(8), "-14 -12 -10 -7 -5 -3 -2 -1");
  EXPECT_EQ(player().y(), 160 - 54);
  EXPECT_EQ(c->jumpState, 2);
  EXPECT_EQ(fallSteps(8), "1 2 3 5 7 10 12 14");
  EXPECT_EQ(player().y(), 160);
  EXPECT_EQ(c->jumpState, 0);
  EXPECT_EQ(fallSteps(2), "0 0") << "the held key does not jump again";
  letGo(c->bindJump);
  // One frame has to run with the key up, or the next hold would still count as the old press.
  step();
  hold(c->bindJump);
  EXPECT_EQ(fallSteps(1), "-14") << "a new press jumps";
}

TEST_F(Feel, ReleasingTheJumpKeyFallsFromTheMiddleOfTheCurve) {
  flatRoom();
  stand(48, 160);
  hold(c->bindJump);
  EXPECT_EQ(fallSteps(3), "-14 -12 -10");
  letGo(c->bindJump);
  // The frame of the release turns the rise into a fall without moving y. It leaves the curve at
  // step 4, whose fall is 5 pixels, so the slow top of the curve is skipped.
  EXPECT_EQ(fallSteps(1), "0");
  EXPECT_EQ(c->jumpState, 2);
  EXPECT_EQ(c->playerJumpStep, 4);
  // The rise took 36 pixels. The falls 5 + 7 + 10 + 12 give back 34, so the floor cuts the next
  // fall, 14 on the curve, to the remaining 2.
  EXPECT_EQ(fallSteps(5), "5 7 10 12 2");
  EXPECT_EQ(c->jumpState, 0);
}

// The drop is 160 pixels: 5 + 7 + 10 + 12, then nine falls of 14. It comes out even, so the
// landing frame shows a full 14 and the frame after it 0.
TEST_F(Feel, WalkingOffAnEdgeFallsFromStepFourUpToFourteenAFrame) {
  drawMap({
      "....................", "....................", "....................",
      "....................",
      "######..............",  // 8: the ledge over columns 0..5, y = 64
      "....................", "....................", "....................",
      "....................", "....................", "....................",
      "....................", "....................", "....................",
      "####################",  // 18: y = 224
  });
  stand(64, 64);
  // At 4 pixels a frame the walk reaches x = 80 in four frames and falls in the fifth. The x < 100
  // bound ends the loop if the fall never starts.
  hold(c->bindRight);
  while (c->jumpState == 0 && player().x() < 100) step();
  EXPECT_EQ(player().x(), 84)
      << "the fall starts on the frame that begins at x = 80, off the ledge's last column";
  EXPECT_EQ(player().y(), 64 + 5);
  EXPECT_EQ(fallSteps(7), "7 10 12 14 14 14 14");
  EXPECT_EQ(fallSteps(6), "14 14 14 14 14 0") << "lands on the floor at y = 224";
  EXPECT_EQ(player().y(), 224);
  EXPECT_EQ(c->jumpState, 0);
}

TEST_F(Feel, WalkingOffAnEdgeInWaterFallsFromStepTenOfTheWaterCurve) {
  c->stage = 12;  // tiles above 79 are water on this stage
  drawMap({
      "~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~",
      "~~~~~~~~~~~~~~~~~~~~",
      "%%%%%%~~~~~~~~~~~~~~",  // 8: a ledge of water floor, y = 64
      "~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~",
      "~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~",
      "~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~",
      "%%%%%%%%%%%%%%%%%%%%",  // 18
  });
  // The stage has to be set before this call, because the frame that stand runs already picks the
  // water curve.
  stand(64, 64);
  EXPECT_EQ(c->jumpRowPlayer, 1);
  hold(c->bindRight);
  while (c->jumpState == 0 && player().x() < 100) step();
  EXPECT_EQ(player().y(), 64 + 3) << "step 10 of the water curve";
  EXPECT_EQ(fallSteps(6), "5 5 7 7 10 10");
}

TEST_F(Feel, ALadderIsClimbedAndLeftAtTheTopThenClimbedDownFromAbove) {
  drawMap({
      "....................", "....................", "....................",
      "....................",
      "#####T##############",  // 8: the ladder's top at column 5, y = 64
      ".....H..............", ".....H..............", ".....H..............",
      ".....H..............", ".....H..............",
      "####################",  // 14: y = 160
  });
  stand(66, 160);
  hold(c->bindUp);
  step();
  EXPECT_EQ(c->onLadder, 1);
  // Column n begins at player x = 16 * (n - 1), so column 5 gives 64 and the grab moves the body 2
  // pixels from 66.
  EXPECT_EQ(player().x(), 64) << "the grab puts the body on the ladder's column";
  int frames = 0;
  // The grab frame is not counted, as it ran before the loop. The bound of 40 keeps a player who
  // never leaves the ladder from hanging the test.
  while (c->onLadder == 1 && frames < 40) {
    step();
    ++frames;
  }
  EXPECT_EQ(frames, 20) << "19 climbs of 4 pixels, then the top";
  EXPECT_EQ(player().y(), 64);
  letGoAll();
  EXPECT_EQ(fallSteps(2), "0 0") << "standing on the ladder's top";
  EXPECT_EQ(c->jumpState, 0);

  hold(c->bindDown);
  step();
  EXPECT_EQ(c->onLadder, 1);
  // Stepping down from the top moves a whole tile, from 64 to 80, in one frame. The remaining 80
  // pixels are the 20 climbs of 4 counted below.
  EXPECT_EQ(player().y(), 80);
  frames = 0;
  while (c->onLadder == 1 && frames < 40) {
    step();
    ++frames;
  }
  EXPECT_EQ(player().y(), 160);
  EXPECT_EQ(frames, 21) << "20 climbs down, then the floor";
}

TEST_F(Feel, ASlideUnderAOneTileGapGoesOnUntilTheHeadIsFree) {
  drawMap({
      "....................", "....................", "....................",
      "....................", "....................", "....................",
      "....................", "....................",
      "......####..........",  // 12: ceiling over columns 6..9, bottom at y = 144
      "....................",
      "####################",  // 14: y = 160
  });
  stand(48, 160);
  hold(c->bindDown);
  hold(c->bindJump);
  step();
  // The keys are held for the first frame only, so the rest of the slide has to carry itself on.
  letGoAll();
  std::string xs = std::to_string(player().x());
  for (int i = 0; i < 12; ++i) {
    step();
    xs += ' ' + std::to_string(player().x());
  }
  // The slide moves 8 pixels a frame, so its six frames end at 96, still under the ceiling. Column
  // 9 ends where player x = 144 begins, which is the first x with a free head.
  EXPECT_EQ(xs, "56 64 72 80 88 96 104 112 120 128 136 144 144")
      << "six frames of slide, then on under the ceiling until both head columns are free";
  EXPECT_EQ(c->sliding, 0);
}

TEST_F(Feel, WalkingIntoTheGapWithoutSlidingIsBlocked) {
  flatRoom();
  setRow(12, "......####..........");
  stand(48, 160);
  hold(c->bindRight);
  // Unblocked, 20 frames of 4 pixels would bring x to 128, well past the ceiling's first column.
  for (int i = 0; i < 20; ++i) step();
  EXPECT_EQ(player().x(), 64) << "the body's right edge meets the ceiling's column";
}

}  // namespace world_test
