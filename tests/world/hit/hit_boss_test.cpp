/*
 * Checks what Hit does when a shot strikes a boss: the energy bar, the end of the fight, the
 * cleared links and the drops of the rush. Each test sets fields on the shared canvas, calls
 * hitBoss, then reads the canvas and the object table back. One test often runs several cases on
 * the same canvas, so its loop puts back the values and slots that an earlier kill may have
 * changed. Where drops depend on chance, a seed is chosen beforehand by drawing from a second
 * GameRecord.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "hit_fixture.h"
#include "input/lib_multi_input.h"

namespace {

using hit_test::HitTest;
namespace damage = world::damage;
namespace state = world::state;

// The boss's motion number, given to its object record by hitBoss.
constexpr int kBoss = 800;
// The damage row that SetUp fills with 3 for the buster shot, so a boss with 20 energy is left
// with 17 and one with 1 is beaten.
constexpr int kBossClass = 90;

// A boss in slot 150 hit by a buster shot in slot 151, in the boss battle.
class BossTest : public HitTest {
 protected:
  // The base set-up runs first, so the values here are laid over its own.
  void SetUp() override {
    HitTest::SetUp();
    canvas->gameState = state::kBossBattle;
    canvas->mapCells[0] = 0xF0;  // a boss room: no drops from the boss itself
    row(kBossClass, damage::kWeaponDamage, 3);
  }
  // Puts boss and shot afresh on the same point, so their boxes overlap and each call is a first
  // hit. An energy of 3 or less means this call beats the boss.
  void hitBoss(int energy) {
    put(150, kBoss, 150, 100, kBossClass, energy);
    put(151, 20, 150, 100);
    canvas->Hit(150);
  }
  // The drops made from slot 1: motion and x of each, in slot order.
  std::vector<std::pair<int, int>> drops() {
    // Motion 0 marks an empty slot. The scan stops below slot 150, so the boss and the shot are
    // not counted, but anything a test puts in slots 1 to 149 would be.
    std::vector<std::pair<int, int>> made;
    for (int s = 1; s < 150; ++s)
      if (obj(s).motion() != 0) made.emplace_back(obj(s).motion(), obj(s).x());
    return made;
  }
};

TEST_F(BossTest, ABossAtOneEnergyHitForThreeEndsTheFight) {
  canvas->bossEnergy = 1;
  put(120, 48, 0, 0);  // a charging orb
  canvas->chargeObj = 120;
  put(130, 177, 0, 0);  // the vehicle the player sits in
  canvas->carriedObj = 130;
  canvas->inputLock = 1;
  canvas->sliding = 3;
  hitBoss(1);
  // The hit takes 3 from 1, and the bar must stop at 0 instead of showing -2.
  EXPECT_EQ(canvas->bossEnergy, 0);
  EXPECT_EQ(canvas->gameState, state::kBossDestroyed);
  EXPECT_EQ(canvas->prevState, state::kBossBattle);
  EXPECT_EQ(canvas->restoreAfterBoss, 1);
  EXPECT_EQ(obj(120).motion(), 0);
  EXPECT_EQ(canvas->chargeObj, 0);
  EXPECT_EQ(obj(130).motion(), 0);
  EXPECT_EQ(canvas->carriedObj, 0);
  EXPECT_EQ(canvas->jumpState, 2);
  EXPECT_EQ(canvas->inputLock, 0);
  EXPECT_EQ(canvas->sliding, 0);
  // The frame choice runs at once: out of the vehicle the player is in the air.
  EXPECT_EQ(canvas->playerFrame, 9);
  EXPECT_EQ(canvas->animCounter, 0);
}

// The bar starts at 28 while the boss object has 20. The result, 17, is 20 - 3 and not 28 - 3, so
// the bar is copied from the object and not counted down by itself.
TEST_F(BossTest, TheBarFollowsALivingBoss) {
  canvas->bossEnergy = 28;
  hitBoss(20);
  EXPECT_EQ(canvas->bossEnergy, 17);
  EXPECT_EQ(canvas->gameState, state::kBossBattle);
}

TEST_F(BossTest, RefightRoomsAndTheRushKeepTheMenus) {
  struct Case {
    int map, gameFile, restore;
  };
  // Maps 168 and 175 leave the flag at 0, while their outer neighbours 167 and 176 set it. With
  // gameFile 2, the rush, even map 167 leaves it at 0.
  const Case cases[] = {{167, 0, 1}, {168, 0, 0}, {175, 0, 0}, {176, 0, 1}, {167, 2, 0}};
  for (const Case& k : cases) {
    canvas->mapNo = k.map;
    canvas->gameFile = k.gameFile;
    // Without this reset, the 1 from map 167 would still be there when map 168 expects 0.
    canvas->restoreAfterBoss = 0;
    canvas->gameState = state::kBossBattle;
    hitBoss(1);
    EXPECT_EQ(canvas->restoreAfterBoss, k.restore) << "map " << k.map;
  }
}

TEST_F(BossTest, RushDropsByRoundAndSide) {
  struct Case {
    int round, playerX;
    std::vector<int> xs;  // the motion 210 drops at fixed places
  };
  // The side turns between 120 and 121: a player at 120 or less gets drops from x 128 upwards, one
  // further right gets them from 48, always 16 apart. Rounds 1, 2 and 3 give four, three and two.
  const Case cases[] = {
      {1, 160, {48, 64, 80, 96}},
      {1, 120, {128, 144, 160, 176}},
      {1, 121, {48, 64, 80, 96}},
      {2, 160, {48, 64, 80}},
      {3, 160, {48, 64}},
      {3, 100, {128, 144}},
      {5, 160, {}},
  };
  // A seed whose first draw of 100 gives no extra drop.
  auto twin = std::make_unique<world::GameRecord>();
  // Seeds are tried on the twin, then the chosen one is given to canvas, whose first draw must
  // then be the same.
  unsigned seed = 1;
  for (;; ++seed) {
    twin->randState = seed;
    const int luck = twin->Rand(100);
    if (luck >= 20 && (luck < 68 || luck > 71)) break;
  }
  canvas->gameFile = 2;
  for (const Case& k : cases) {
    // Drops left by the previous case would otherwise be counted with this one's.
    for (int s = 1; s < 150; ++s) obj(s).clear();
    canvas->rushRound = k.round;
    canvas->rushBeaten = 3;
    canvas->randState = seed;
    player().x() = k.playerX;
    hitBoss(1);
    std::vector<std::pair<int, int>> expected;
    for (int x : k.xs) expected.emplace_back(210, x);
    EXPECT_EQ(drops(), expected) << "round " << k.round << ", player at " << k.playerX;
    EXPECT_EQ(canvas->rushBeaten, 4);
    for (int s = 1; s <= static_cast<int>(k.xs.size()); ++s) {
      EXPECT_EQ(obj(s).y(), 64);
      EXPECT_EQ(obj(s).counter(), 1);
    }
  }
}

// Rounds 0 and 4 drop at a random x within 64 pixels: 128 to 191 for a player at 120 or less, 48
// to 111 otherwise. The seeds are not filtered, so an extra drop may follow; the round's own drop
// is the one in slot 1.
TEST_F(BossTest, RushRandomDropsFallAwayFromThePlayer) {
  struct Case {
    int round, playerX, motion, low;
  };
  const Case cases[] = {
      {0, 120, 209, 128}, {0, 121, 209, 48}, {4, 60, 210, 128}, {4, 200, 210, 48}};
  canvas->gameFile = 2;
  for (const Case& k : cases) {
    for (unsigned seed = 1; seed < 40; ++seed) {
      for (int s = 1; s < 150; ++s) obj(s).clear();
      canvas->rushRound = k.round;
      canvas->randState = seed;
      player().x() = k.playerX;
      hitBoss(1);
      ASSERT_GE(drops().size(), 1u);
      EXPECT_EQ(obj(1).motion(), k.motion);
      EXPECT_GE(obj(1).x(), k.low) << "seed " << seed;
      EXPECT_LT(obj(1).x(), k.low + 64) << "seed " << seed;
    }
  }
}

TEST_F(BossTest, RushExtraDrops) {
  struct Case {
    const char* what;
    int luckFrom, luckTo, motion;
  };
  // Of the values 0 to 99, the lowest twenty give motion 212 and the four from 68 to 71 give 211.
  // The last two rows expect motion 0, an empty slot 1.
  const Case cases[] = {
      {"below 20", 0, 19, 212},
      {"68..71", 68, 71, 211},
      {"20", 20, 20, 0},
      {"72..99", 72, 99, 0},
  };
  canvas->gameFile = 2;
  canvas->rushRound = 5;  // no round drops
  auto twin = std::make_unique<world::GameRecord>();
  for (const Case& k : cases) {
    unsigned seed = 1;
    for (;; ++seed) {
      twin->randState = seed;
      const int luck = twin->Rand(100);
      if (luck >= k.luckFrom && luck <= k.luckTo) break;
    }
    for (int s = 1; s < 150; ++s) obj(s).clear();
    canvas->randState = seed;
    hitBoss(1);
    EXPECT_EQ(obj(1).motion(), k.motion) << k.what;
  }
}

// None of these values is a usable slot number. The fight must still end normally, with each link
// set to 0 and not followed.
TEST_F(BossTest, LinksHeldInScriptVariablesStayInsideTheTable) {
  canvas->carriedObj = 5000;
  canvas->rideObj = -2;
  canvas->chargeObj = 70000;
  hitBoss(1);
  EXPECT_EQ(canvas->gameState, state::kBossDestroyed);
  EXPECT_EQ(canvas->carriedObj, 0);
  EXPECT_EQ(canvas->rideObj, 0);
  EXPECT_EQ(canvas->chargeObj, 0);
}

TEST_F(BossTest, TheFallPutsThePadAwayExceptInTheWireStage) {
  struct Case {
    int stage, map;
    bool hidden;
  };
  // Only stage 14 together with map 176 keeps the pad; the last two rows change one of the two and
  // the pad goes away again.
  const Case cases[] = {{3, 60, true}, {14, 176, false}, {14, 177, true}, {13, 176, true}};
  for (const Case& k : cases) {
    canvas->gameState = state::kBossBattle;
    canvas->stage = k.stage;
    canvas->mapNo = k.map;
    // Both values start at nonzero in every case, so a 0 afterwards can only come from the hit.
    canvas->virtualPad.set(1);
    kelp_lib::Lib_MultiInput::getInstance()->backKeyPressed = 1;
    hitBoss(1);
    EXPECT_EQ(canvas->virtualPad.padMode == 0, k.hidden) << "stage " << k.stage << " map " << k.map;
    EXPECT_EQ(kelp_lib::Lib_MultiInput::getInstance()->backKeyPressed == 0, k.hidden);
  }
  // getInstance returns one object shared by the whole test program, so a key left pressed would
  // carry over into later tests.
  kelp_lib::Lib_MultiInput::getInstance()->backKeyPressed = 0;
}

}  // namespace
