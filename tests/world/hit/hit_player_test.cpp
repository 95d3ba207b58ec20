/*
 * Puts an object against the player and runs one contact pass, Hit(1), then checks energy lost,
 * items taken, vehicles boarded, the end of the map and the vibration call. The fixture makes the
 * canvas and stands the player, slot 0, at (100, 100) with 28 energy; the tests then fill bytes of
 * the damage table with row() and place the other object in slot 1. Table-driven tests keep one
 * canvas for all their cases, so state that a pass changes, such as the hurt timer, has to be
 * written again before the next call.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "hit_fixture.h"
#include "platform/host/bridge.h"
#include "world/hit/hit_steps.h"

namespace {

using hit_test::HitTest;
using hit_test::kEnemy;
namespace damage = world::damage;
namespace state = world::state;

// The damage-table row these tests fill. Refills and tanks placed by touching() get class 0
// instead, whose row the fixture leaves at zero.
constexpr int kTouchClass = 7;

TEST(ContactDamage, ByGameFileAndRushRound) {
  struct Case {
    int d, gameFile, round, taken;
  };
  // Game file 1 adds 1 to the byte; file 2 adds 0 up to round 5, 1 in rounds 6 and 7, 2 in round 8
  // and 3 from round 9. A sum of 20 or more becomes 28, a full bar: in file 2 at round 9, 16 + 3
  // stays 19 but 17 + 3 turns into 28. File 0 ignores the round.
  const Case cases[] = {
      {4, 0, 0, 4},   {4, 1, 0, 5},   {4, 2, 5, 4},   {4, 2, 6, 5},   {4, 2, 7, 5},
      {4, 2, 8, 6},   {4, 2, 9, 7},   {4, 2, 30, 7},  {4, 0, 9, 4},   {19, 0, 0, 19},
      {20, 0, 0, 28}, {18, 1, 0, 19}, {19, 1, 0, 28}, {17, 2, 9, 28}, {16, 2, 9, 19},
      {1, 2, 19, 4},  {1, 2, 20, 4},
  };
  for (const Case& k : cases)
    EXPECT_EQ(world::hit::contactDamage(k.d, k.gameFile, k.round), k.taken)
        << "d " << k.d << " file " << k.gameFile << " round " << k.round;
}

// An object in slot 1 standing where the player stands.
class TouchTest : public HitTest {
 protected:
  // At x 108 the box spans x 100 to 116 and y 84 to 100, so its left edge lies on the player's x.
  world::ObjectRecord& touching(int motion, int damageClass = kTouchClass, int energy = 0) {
    return put(1, motion, 108, 100, damageClass, energy);
  }
};

TEST_F(TouchTest, GameFileBHurtsOneMore) {
  row(kTouchClass, damage::kContactDamage, 4);
  for (int file : {0, 1}) {
    canvas->gameFile = file;
    player().energy() = 28;
    player().hurtTimer() = 0;
    // A reaction is stored as its motion plus one, so 601 leads to motion 600 and 0 can stand for
    // no reaction.
    touching(kEnemy, kTouchClass, 5).react(4) = 601;
    // These start non-zero so that the zeros checked below can only come from the hit.
    canvas->inputLock = 1;
    canvas->controlLock = 7;
    canvas->springObj = 3;
    canvas->onLadder = 1;
    canvas->Hit(1);
    EXPECT_EQ(player().energy(), file == 0 ? 24 : 23);
    EXPECT_EQ(player().hurtTimer(), 20);
    EXPECT_EQ(canvas->playerFrame, 13);
    EXPECT_EQ(canvas->jumpState, 2);
    EXPECT_EQ(canvas->springObj, 0);
    EXPECT_EQ(canvas->onLadder, 0);
    EXPECT_EQ(canvas->inputLock, 0);
    EXPECT_EQ(canvas->controlLock, 0);
    EXPECT_EQ(obj(1).motion(), 600) << "the object with energy takes its touch reaction";
  }
}

TEST_F(TouchTest, ABigHitTakesEverythingAndEnergyStopsAtZero) {
  row(kTouchClass, damage::kContactDamage, 20);
  player().energy() = 28;
  touching(kEnemy).react(4) = 601;
  canvas->Hit(1);
  EXPECT_EQ(player().energy(), 0);
  EXPECT_EQ(obj(1).motion(), kEnemy) << "an object without energy keeps its motion";
  // The hurt timer must go back to 0, since the first hit left it running and a hurt player is not
  // touched. 10 - 19 would be -9; the energy stops at 0.
  row(kTouchClass, damage::kContactDamage, 19);
  player().energy() = 10;
  player().hurtTimer() = 0;
  canvas->Hit(1);
  EXPECT_EQ(player().energy(), 0);
}

TEST_F(TouchTest, WhenThePlayerCanBeTouched) {
  struct Case {
    const char* what;
    int firstCell, bossEnergy, gameFile, state, hurtTimer, x;
    bool hurt;
  };
  // A first map cell of 0xF0 marks the boss room. There the boss's energy or game file 2 decides,
  // so the beam-in row hurts with boss energy 5, while outside the room beaming in or out protects
  // the player. A fallen boss ends contact with or without the mark.
  const Case cases[] = {
      {"in play", 1, 0, 0, state::kPlay, 0, 108, true},
      {"not touching", 1, 0, 0, state::kPlay, 0, 130, false},
      {"still hurt", 1, 0, 0, state::kPlay, 1, 108, false},
      {"beaming in", 1, 0, 0, state::kBeamIn, 0, 108, false},
      {"beaming out", 1, 0, 0, state::kBeamOut, 0, 108, false},
      {"boss room before the boss fills", 0xF0, 0, 0, state::kBossEntry, 0, 108, false},
      {"boss room, the rush", 0xF0, 0, 2, state::kBossEntry, 0, 108, true},
      {"boss room in the battle", 0xF0, 5, 0, state::kBossBattle, 0, 108, true},
      {"boss room beaming in", 0xF0, 5, 0, state::kBeamIn, 0, 108, true},
      {"the boss fallen, the rush", 0xF0, 0, 2, state::kBossDestroyed, 0, 108, false},
      {"the boss fallen in a room without the mark", 1, 0, 0, state::kBossDestroyed, 0, 108, false},
  };
  // Two points take 28 to 26. The rush rows expect 26 too, so they rely on the canvas starting at
  // a round that adds nothing.
  row(kTouchClass, damage::kContactDamage, 2);
  for (const Case& k : cases) {
    canvas->mapCells[0] = static_cast<std::uint8_t>(k.firstCell);
    canvas->bossEnergy = k.bossEnergy;
    canvas->gameFile = k.gameFile;
    canvas->gameState = k.state;
    player().energy() = 28;
    player().hurtTimer() = k.hurtTimer;
    put(1, kEnemy, k.x, 100, kTouchClass);
    canvas->Hit(1);
    EXPECT_EQ(player().energy(), k.hurt ? 26 : 28) << k.what;
  }
}

TEST_F(TouchTest, RefillsStartOnlyWhenSomethingIsMissing) {
  struct Case {
    const char* what;
    int item, energy, weapon, weaponEnergy;
    int energyRefill, weaponRefill;
  };
  // The caps are 28 for the player and 112 for a weapon. The amount is not cut to what is missing:
  // weapon 3 at 111 lacks one point and still gets the whole refill of 2. Weapon 0 gets none even
  // at 50.
  const Case cases[] = {
      {"large energy", 201, 20, 0, 0, 10, 0},
      {"small energy", 202, 20, 0, 0, 2, 0},
      {"large energy at full", 201, 28, 0, 0, 0, 0},
      {"small energy at full", 202, 28, 0, 0, 0, 0},
      {"large weapon energy", 203, 28, 3, 50, 0, 10},
      {"small weapon energy", 204, 28, 3, 111, 0, 2},
      {"weapon energy at full", 203, 28, 3, 112, 0, 0},
      {"weapon energy with the buster", 204, 28, 0, 50, 0, 0},
  };
  for (const Case& k : cases) {
    // Cleared first, so that a zero afterwards shows that this case started no refill.
    canvas->energyRefill = 0;
    canvas->weaponRefill = 0;
    player().energy() = k.energy;
    canvas->weapon = k.weapon;
    canvas->weaponEnergy[k.weapon] = k.weaponEnergy;
    touching(k.item, 0);
    canvas->Hit(1);
    EXPECT_EQ(canvas->energyRefill, k.energyRefill) << k.what;
    EXPECT_EQ(canvas->weaponRefill, k.weaponRefill) << k.what;
    EXPECT_EQ(obj(1).motion(), 0) << k.what << ": taken in every case";
  }
}

TEST_F(TouchTest, ASmallEnergyItemTakenAtFullEnergyDoesNotComeBack) {
  // Load_Game spawns entry 6 into slot 1, and the object keeps the index 6. Taking the item uses
  // that index to set placementGone[6], which the second Load_Game obeys.
  canvas->placements[6] = {static_cast<std::int16_t>(canvas->mapNo), 108, 100, 202, 0, 1};
  canvas->Load_Game();
  ASSERT_EQ(obj(1).motion(), 202);
  ASSERT_EQ(obj(1).placement(), 6);
  world::ObjectRecord& item = obj(1);
  // The object was not made by put(), so it is given the same 16 x 16 box by hand.
  item.boxX() = -8;
  item.boxY() = -16;
  item.boxW() = 16;
  item.boxH() = 16;
  canvas->Hit(1);
  EXPECT_EQ(canvas->energyRefill, 0);
  EXPECT_EQ(obj(1).motion(), 0);
  EXPECT_EQ(canvas->placementGone[6], 1);
  canvas->Load_Game();
  EXPECT_EQ(obj(1).motion(), 0) << "the map entered again does not spawn it";
}

TEST_F(TouchTest, TanksAndLivesStopAtNine) {
  struct Case {
    int item, before, after;
  };
  const Case cases[] = {{205, 0, 1}, {205, 8, 9}, {205, 9, 9},
                        {206, 2, 3}, {206, 8, 9}, {206, 9, 9}};
  for (const Case& k : cases) {
    // A reference, so the value before and the check after concern the same counter.
    std::int32_t& held = k.item == 205 ? canvas->tankCount : canvas->lives;
    held = k.before;
    touching(k.item, 0);
    canvas->Hit(1);
    EXPECT_EQ(held, k.after) << "item " << k.item << " from " << k.before;
    EXPECT_EQ(obj(1).motion(), 0);
  }
}

TEST_F(TouchTest, EventItemsEndTheMap) {
  for (int item : {207, 208}) {
    canvas->gameState = state::kPlay;
    canvas->stageEvent = 0;
    canvas->weapon = 5;
    // All fifteen slots start at 3, which shows the bounds of the refill: 1 to 13 rise to 112, 0
    // and 14 keep their 3.
    for (int w = 0; w < 15; ++w) canvas->weaponEnergy[w] = 3;
    canvas->carriedObj = 4;
    canvas->rideObj = 5;
    canvas->springObj = 6;
    canvas->stateTimer = 9;
    // With this byte a pass that went on to the contact damage would leave 24 energy, not 28.
    row(kTouchClass, damage::kContactDamage, 4);
    touching(item, kTouchClass);
    canvas->Hit(1);
    EXPECT_EQ(canvas->stageEvent, item == 207 ? 1 : 2);
    EXPECT_EQ(canvas->gameState, state::kBeamOut);
    EXPECT_EQ(canvas->prevState, state::kPlay);
    EXPECT_EQ(canvas->stateTimer, 0);
    EXPECT_EQ(canvas->weapon, 0);
    EXPECT_EQ(canvas->weaponEnergy[0], 3);
    for (int w = 1; w <= 13; ++w) EXPECT_EQ(canvas->weaponEnergy[w], 112) << "weapon " << w;
    EXPECT_EQ(canvas->weaponEnergy[14], 3);
    EXPECT_EQ(canvas->carriedObj + canvas->rideObj + canvas->springObj, 0);
    EXPECT_EQ(player().energy(), 28) << "the pass ends before the contact damage";
    EXPECT_EQ(obj(1).motion(), item) << "the event item stays";
  }
}

TEST_F(TouchTest, BoardingAVehicle) {
  for (int vehicle : {177, 183}) {
    // The first vehicle leaves 1 here, which would satisfy the check for the second without any
    // boarding.
    canvas->carriedObj = 0;
    put(1, vehicle, 110, 96);
    canvas->Hit(1);
    EXPECT_EQ(canvas->carriedObj, 1);
    // The vehicle moves from (110, 96) to the player's x plus 8 and the player's y.
    EXPECT_EQ(obj(1).x(), 108);
    EXPECT_EQ(obj(1).y(), 100);
  }
}

TEST_F(TouchTest, WildNumbersStayInsideTheArrays) {
  world::checked::resetForTest();
  touching(202, 0).placement() = -3;
  canvas->Hit(1);
  EXPECT_EQ(obj(1).motion(), 0);
  EXPECT_EQ(world::checked::count(), 1) << "the bad placement number is reported";

  player().x() = std::numeric_limits<int>::max() - 4;
  world::ObjectRecord& vehicle = put(1, 177, 0, 100);
  // The right edge, max - 8 + 16, lies past the int range, and ChkHit must still find the contact.
  // Boarding then adds 8 to the player's x: max - 4 + 8 is max + 4, which wraps to min + 3.
  vehicle.boxX() = std::numeric_limits<int>::max() - 8;
  ASSERT_TRUE(canvas->ChkHit(0, 1));
  canvas->Hit(1);
  EXPECT_EQ(obj(1).x(), std::numeric_limits<int>::min() + 3) << "the sum wraps round";
}

TEST_F(TouchTest, TheHitShakesTheDeviceUnlessTheOptionIsOff) {
  struct Case {
    int allowed, off;
    bool shakes;
  };
  const Case cases[] = {{1, 0, true}, {1, 1, false}, {0, 0, false}};
  std::vector<int> calls;
  // Stands in for the device's method and records its argument. It holds a reference to the local
  // `calls`, so it has to be removed before the test returns.
  host::Bridge::instance().defineStatic(host::kActivityClass, "setVibrator", "(I)V",
                                        [&calls](const std::vector<host::Arg>& args) {
                                          calls.push_back(std::get<int>(args.at(0)));
                                          return 0;
                                        });
  row(kTouchClass, damage::kContactDamage, 2);
  for (const Case& k : cases) {
    calls.clear();
    canvas->vibrateAllowed = static_cast<std::uint8_t>(k.allowed);
    canvas->vibrationOff = k.off;
    // A timer left from the first case would prevent the touch, and the cases without a shake
    // would then pass whatever the options say.
    player().hurtTimer() = 0;
    touching(kEnemy);
    canvas->Hit(1);
    EXPECT_EQ(calls, k.shakes ? std::vector<int>{40} : std::vector<int>{})
        << "allowed " << k.allowed << " off " << k.off;
  }
  host::Bridge::instance().removeStatic(host::kActivityClass, "setVibrator", "(I)V");
}

}  // namespace
