/*
 * Checks world::planPlayerDraw, which turns a game record into a plan: whether the body and the
 * hurt spark are drawn, which frame, mirrored or not, and where on the screen. One table drives
 * the test; for each row the loop writes the inputs into a shared record, makes the plan and
 * compares it. Because the record is reused, an input that varies between rows has to be written
 * for every row, or the previous row's value would carry over.
 */
#include "world/player/player_draw.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(PlayerDrawPlan, PlaceFrameAndSpark) {
  // The fields up to energy are inputs and the rest is the expected plan. Where body or spark is
  // false, the frame, position or sparkX in that row is only filler, since the loop skips it.
  struct Case {
    const char* what;
    int facing, pose, jump, ladder, weapon, wire, cycle, frame, hurt, carried, lock, energy;
    bool body;
    int drawnFrame, x, y;
    bool spark;
    int sparkX;
  };
  // The player at (100, 160) with the map scrolled by 20: the cell's corner is (64, 136).
  const Case cases[] = {
      {"standing right", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 28, true, 0, 64, 136, false, 0},
      {"standing left is mirrored", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 28, true, 0, 64, 136, false,
       0},
      {"shooting on foot, right", 1, 3, 0, 0, 0, 0, 0, 4, 0, 0, 0, 28, true, 4, 68, 136, false, 0},
      {"shooting on foot, left", 0, 3, 0, 0, 0, 0, 0, 4, 0, 0, 0, 28, true, 4, 60, 136, false, 0},
      {"throwing weapon 8 stays put", 1, 3, 0, 0, 8, 0, 0, 16, 0, 0, 0, 28, true, 16, 64, 136,
       false, 0},
      {"shooting in the air stays put", 1, 3, 2, 0, 0, 0, 0, 10, 0, 0, 0, 28, true, 10, 64, 136,
       false, 0},
      {"shooting on a ladder stays put", 1, 3, 0, 1, 0, 0, 0, 12, 0, 0, 0, 28, true, 12, 64, 136,
       false, 0},
      {"the blink of frame 0 at cycle 23", 1, 0, 0, 0, 0, 0, 23, 0, 0, 0, 0, 28, true, 14, 64, 136,
       false, 0},
      {"no blink at cycle 22", 1, 0, 0, 0, 0, 0, 22, 0, 0, 0, 0, 28, true, 0, 64, 136, false, 0},
      {"no blink of another frame", 1, 0, 0, 0, 0, 0, 23, 1, 0, 0, 0, 28, true, 1, 64, 136, false,
       0},
      {"hanging from the wire", 1, 0, 2, 0, 11, 2, 0, 19, 0, 0, 0, 28, true, 19, 64, 128, false, 0},
      {"hurt, odd: spark only", 1, 0, 0, 0, 0, 0, 0, 13, 19, 0, 0, 28, false, 13, 64, 136, true,
       64},
      {"hurt, even: body", 1, 0, 0, 0, 0, 0, 0, 13, 18, 0, 0, 28, true, 13, 64, 136, false, 0},
      {"hurt 13: no spark", 1, 0, 0, 0, 0, 0, 0, 0, 13, 0, 0, 28, false, 0, 64, 136, false, 0},
      {"odd under the control lock", 1, 0, 0, 0, 0, 0, 0, 0, 13, 0, 5, 28, true, 0, 64, 136, false,
       0},
      {"in the water vehicle: spark right", 1, 0, 0, 0, 7, 0, 0, 0, 15, 140, 0, 28, false, 0, 64,
       136, true, 62},
      {"in the water vehicle: spark left", 0, 0, 0, 0, 7, 0, 0, 0, 15, 140, 0, 28, false, 0, 64,
       136, true, 66},
      {"no energy", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false, 0, 64, 136, false, 0},
  };
  auto r = std::make_unique<world::GameRecord>();
  for (const Case& k : cases) {
    world::ObjectRecord& p = r->objects[0];
    p.x() = 100;
    p.y() = 160;
    p.energy() = k.energy;
    p.hurtTimer() = k.hurt;
    // Screen x is world x less the scroll, less 16 to the cell's corner: 100 - 20 - 16 = 64.
    // Shooting on foot shifts that by 4 toward the facing, to 68 or 60.
    r->scrollX = 20;
    r->facing = k.facing;
    r->shootPose = k.pose;
    r->jumpState = k.jump;
    r->onLadder = k.ladder;
    r->weapon = k.weapon;
    r->wireState = k.wire;
    r->cycle24 = k.cycle;
    r->playerFrame = std::int16_t(k.frame);
    r->carriedObj = k.carried;
    r->controlLock = k.lock;
    // Kept at 0 so that controlLock alone separates the two rows with hurt 13, one hiding the body
    // and one showing it.
    r->inputLock = 0;
    const world::PlayerDraw d = world::planPlayerDraw(*r);
    EXPECT_EQ(d.body, k.body) << k.what;
    EXPECT_EQ(d.mirrored, k.facing == 0) << k.what;
    if (k.body) {
      EXPECT_EQ(d.frame, k.drawnFrame) << k.what;
      EXPECT_EQ(d.x, k.x) << k.what;
      EXPECT_EQ(d.y, k.y) << k.what;
    }
    EXPECT_EQ(d.spark, k.spark) << k.what;
    // In the water vehicle the spark sits 2 pixels against the facing: 62 facing right and 66
    // facing left, where on foot it is at 64.
    if (k.spark) {
      EXPECT_EQ(d.sparkX, k.sparkX) << k.what;
    }
  }
}

}  // namespace
