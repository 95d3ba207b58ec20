// Floors that push or slow the player, the springs, the beam it arrives in, and the
// vehicles of the support weapons.
#include <gtest/gtest.h>

#include "world/player/player_fixture.h"

namespace world_test {

// The base SetUp has to run first, since flatRoom draws through the canvas it creates. Each test
// then starts on the flat room, with its floor in row 14 and the body row 13 empty.
class Floors : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    flatRoom();
  }
  // Puts tile numbers into the body row (map row 13) at columns 5 (under x = 64..79) and 6.
  void bodyRow(int column5, int column6) {
    c->mapCells[13 * c->mapWidth + 5] = std::uint8_t(column5);
    c->mapCells[13 * c->mapWidth + 6] = std::uint8_t(column6);
  }
};

// The walk is the inputX that FloorEffects finds, and the last number is what it leaves. A
// conveyor adds 2 either way, so a walk of 4 becomes 6. Direction depends on both cells: tiles 117
// and 123 push right, while 108 and 108 push left.
TEST_F(Floors, ConveyorsOfStageFiveAndSlowFloorsOfStageEight) {
  struct Case {
    const char* what;
    int stage, second, first, walk;
    int inputX;
  };
  // The player at x = 64: the first cell is column 6, the second column 5.
  const Case cases[] = {
      {"both 75..80", 5, 75, 80, 0, -2},
      {"one outside 75..80", 5, 74, 80, 0, 0},
      {"both 105..111, which is also 107..123 for the first", 5, 105, 110, 0, -2},
      {"both 107..111", 5, 108, 108, 0, -2},
      {"first 107..123, second 117..123", 5, 117, 123, 0, 2},
      {"first 124 is outside", 5, 117, 124, 0, 0},
      {"another stage", 4, 75, 80, 0, 0},
      {"conveyor under a walk", 5, 117, 120, 4, 6},
      {"stage 8 halves a walk on a block", 8, 5, 0, 4, 2},
      {"stage 8 elsewhere", 8, 0, 0, 4, 4},
      {"stage 7 block", 7, 5, 0, 4, 4},
  };
  for (const Case& k : cases) {
    c->stage = k.stage;
    bodyRow(k.second, k.first);
    // The slow floor is read under the feet, row 14.
    c->mapCells[14 * c->mapWidth + 5] = std::uint8_t(k.stage == 8 || k.stage == 7 ? k.second : 1);
    // The block tile has attribute 5 in both block rows, so they differ only in the stage: stage 8
    // halves the walk from 4 to 2 and stage 7 leaves it at 4.
    c->tileAttr[5] = 5;
    player().x() = 64;
    player().y() = 160;
    c->rideObj = 0;
    // FloorEffects is called directly because step would reset inputX to 0 and lose the walk.
    c->inputX = k.walk;
    c->FloorEffects();
    EXPECT_EQ(c->inputX, k.inputX) << k.what;
  }
}

TEST_F(Floors, AutoWalkPushesRightEvenOnARide) {
  c->autoWalk = 1;
  c->rideObj = 3;
  c->inputX = 0;
  c->FloorEffects();
  EXPECT_EQ(c->inputX, 4);
}

// The first call finds no water on map 1, so the jump goes back to row 0 and the step is halved
// with the fraction dropped: 9 becomes 4. The second call sees a water map and restores row 1.
TEST_F(Floors, LeavingWaterHalvesTheJumpStep) {
  c->jumpRowPlayer = 1;
  c->playerJumpStep = 9;
  player().x() = 64;
  player().y() = 100;
  c->WaterCheck();
  EXPECT_EQ(c->jumpRowPlayer, 0);
  EXPECT_EQ(c->playerJumpStep, 4);
  c->mapNo = 27;  // a water map
  c->WaterCheck();
  EXPECT_EQ(c->jumpRowPlayer, 1);
}

TEST_F(Floors, ASpringLaunchesSixteenPixelsAFrame) {
  world::ObjectRecord& spring = c->objects[150];
  spring.motion() = 167;
  spring.flags() = 0x40;
  spring.x() = 72;
  spring.y() = 160;
  // The top is y plus boxY, 160 - 8 = 152, which is the y the player lands on. The spring's x of
  // 72 centres it under a player at 64, whose middle is x + 8.
  spring.boxY() = -8;
  spring.frameW() = 16;
  c->weaponEnergy[5] = 112;
  player().x() = 64;
  player().y() = 148;
  c->jumpState = 2;
  step();
  EXPECT_EQ(player().y(), 152) << "landed on the spring's top";
  EXPECT_EQ(c->forcedJump, 1);
  std::string ys;
  // No key is held, so the rise can come only from the forced jump: 152 - 16 = 136, and so on up
  // to 88.
  for (int i = 0; i < 4; ++i) {
    step();
    ys += std::to_string(player().y()) + ' ';
  }
  EXPECT_EQ(ys, "136 120 104 88 ") << "the forced jump rises 16 a frame without the key";
  EXPECT_EQ(c->forcedJump, 2);
}

// The beam is advanced by drawPlayer rather than by step. Nine falls take y from 0 to 144, which
// is 16 above startY, and the tenth call lands without moving.
TEST_F(Floors, TheBeamFallsSixteenAFrameAndLandsNearTheStart) {
  struct Case {
    const char* what;
    bool bossRoom;
    int state;
  };
  const Case cases[] = {{"a map", false, world::state::kPlay},
                        {"a boss room", true, world::state::kBossEntry}};
  for (const Case& k : cases) {
    // The first map cell decides what follows the landing: 0xF0 leads to the boss entry and 0 to
    // normal play.
    c->mapCells[0] = k.bossRoom ? 0xF0 : 0;
    c->gameState = world::state::kBeamIn;
    c->startY = 160;
    player().y() = 0;
    int frames = 0;
    while (c->gameState == world::state::kBeamIn && frames < 20) {
      c->drawPlayer();
      ++frames;
    }
    EXPECT_EQ(player().y(), 144) << k.what;
    EXPECT_EQ(frames, 10) << k.what << ": nine falls of 16, then the landing";
    EXPECT_EQ(c->gameState, k.state) << k.what;
  }
}

TEST_F(Floors, TheWaterVehicleSteersAndTurns) {
  c->weapon = 7;
  world::ObjectRecord& boat = c->objects[140];
  boat.motion() = 177;
  c->carriedObj = 140;
  player().x() = 64;
  player().y() = 120;
  // The limit is out of the way for the first frame, so up moves the player the full 4 pixels from
  // 120 to 116.
  c->scriptVars[116] = 0;
  hold(c->bindLeft);
  hold(c->bindUp);
  step();
  EXPECT_EQ(player().x(), 60);
  EXPECT_EQ(player().y(), 116);
  EXPECT_EQ(boat.motion(), 185);
  EXPECT_EQ(boat.x(), 68) << "the vehicle is kept at x + 8";
  letGo(c->bindLeft);
  hold(c->bindRight);
  // The limit becomes 100 + 16 = 116, where the player already is. Up is still held, and another 4
  // pixels would pass it, so y stays.
  c->scriptVars[116] = 100;  // no higher than 16 below this
  step();
  EXPECT_EQ(boat.motion(), 179);
  EXPECT_EQ(c->facing, 1);
  EXPECT_EQ(player().y(), 116) << "the vehicle does not rise into the limit";
}

TEST_F(Floors, TheFlyingPlatformEndsItsRideOffAJet) {
  c->weapon = 9;
  world::ObjectRecord& jet = c->objects[140];
  jet.motion() = 160;
  jet.x() = 72;
  jet.y() = 100;
  c->supportObj = 140;
  c->rideObj = 140;
  c->onJetFlag = 1;
  player().x() = 64;
  player().y() = 100;
  hold(c->bindUp);
  // Player and platform move together by 2 pixels, so neither slides off the other.
  c->VehicleKeys();
  EXPECT_EQ(player().y(), 98);
  EXPECT_EQ(jet.y(), 98);
  EXPECT_EQ(c->supportObj, 140) << "in the air the ride goes on";
  // With the flag cleared, the next call ends the ride: both object links go to 0 and the effect
  // appears in slot 160.
  c->onJetFlag = 0;
  c->VehicleKeys();
  EXPECT_EQ(c->supportObj, 0);
  EXPECT_EQ(c->rideObj, 0);
  EXPECT_EQ(c->objects[160].motion(), 165) << "the leave effect";
}

}  // namespace world_test
