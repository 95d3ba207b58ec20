// The won weapons that carry the player rather than strike: each chosen in the weapon menu
// and used live in the built pack by a committed replay from a save that owns it. At each
// checkpoint the weapon in hand has paid what it costs and the player stands where only
// that weapon could have put them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/dump_fields.h"

namespace {

using testing_support::dumpInt;
using testing_support::dumpItem;
using testing_support::objectsWith;

constexpr int kPlayerXField = 4;
constexpr int kPlayerYField = 5;
constexpr int kSupportObjVar = 68;
constexpr int kRideObjVar = 77;
constexpr int kAnywhere = -1;

struct LiftMoment {
  const char* name;
  int frame;
  int weapon;
  int weaponEnergy;  // of the weapon in hand
  int x, y;          // of the player, or kAnywhere
};

// Replays stages/REPLAY.txt and checks each moment's weapon, its energy and the player's
// place; the dumps, in the order of the moments, for what a test checks besides.
std::vector<std::string> checkLifts(const std::string& replay,
                                    const std::vector<LiftMoment>& moments) {
  std::vector<int> frames;
  for (const LiftMoment& m : moments) frames.push_back(m.frame);
  const std::vector<std::string> dumps = testing_support::verifiedDumps(
      std::string(VANTOR_SOURCE_DIR) + "/tests/e2e/stages/" + replay + ".txt", frames);
  for (std::size_t k = 0; k < dumps.size(); ++k) {
    const LiftMoment& m = moments[k];
    const std::string& state = dumps[k];
    EXPECT_EQ(dumpInt(state, "weapon"), m.weapon) << m.name;
    EXPECT_EQ(dumpItem(state, "weaponEnergy", m.weapon), m.weaponEnergy) << m.name;
    if (m.x != kAnywhere) {
      EXPECT_EQ(dumpItem(state, "player", kPlayerXField), m.x) << m.name;
    }
    if (m.y != kAnywhere) {
      EXPECT_EQ(dumpItem(state, "player", kPlayerYField), m.y) << m.name;
    }
  }
  return dumps;
}

TEST(LiftWeaponReplays, TheBoardLiftsThePlayerOntoTheRockAboveTheQuarryMouth) {
  // The rock's top is 64 pixels above the floor; a jump from the floor rises 54.
  const std::vector<LiftMoment> moments = {
      {"the board hovering, the player jumping for it", 484, 9, 112, 340, kAnywhere},
      {"riding the board up beside the rock: the ride drains it", 510, 9, 101, 344, 120},
      {"leapt off the board: standing on the rock", 530, 9, 100, 392, 128},
  };
  const std::vector<std::string> dumps = checkLifts("sky_board", moments);
  if (dumps.empty()) return;
  EXPECT_EQ(dumpItem(dumps[0], "scriptVars", kRideObjVar), 0) << moments[0].name;
  EXPECT_NE(dumpItem(dumps[1], "scriptVars", kRideObjVar), 0) << moments[1].name;
  EXPECT_EQ(dumpItem(dumps[2], "scriptVars", kRideObjVar), 0) << moments[2].name;
}

// The coil throws the player onto the same rock, each landing on it paid for; while it is out,
// the weapon fires buster shots, free, that break the geode and the walker.
TEST(LiftWeaponReplays, TheCoilThrowsThePlayerHighAndItsShotsBreakWhatComesOn) {
  constexpr int kGeodeClass = 75;
  constexpr int kWalkerClass = 10;
  const std::vector<LiftMoment> moments = {
      {"the coil called, the player on the crates", 434, 5, 112, 316, 176},
      {"thrown off the coil onto the rock", 482, 5, 104, 372, 128},
      {"down past the geode, firing at it", 568, 5, 104, 416, 192},
      {"the geode broken", 590, 5, 104, 416, 192},
      {"turned on the walker", 604, 5, 104, 420, 192},
      {"the walker down", 618, 5, 104, 420, 192},
  };
  const std::vector<std::string> dumps = checkLifts("coil", moments);
  if (dumps.empty()) return;
  const int geodes[] = {1, 1, 1, 0, 0, 0};
  const int walkers[] = {0, 0, 1, 1, 1, 0};
  for (std::size_t k = 0; k < dumps.size(); ++k) {
    EXPECT_NE(dumpItem(dumps[k], "scriptVars", kSupportObjVar), 0) << moments[k].name;
    EXPECT_EQ(objectsWith(dumps[k], "damageClass", kGeodeClass), geodes[k]) << moments[k].name;
    EXPECT_EQ(objectsWith(dumps[k], "damageClass", kWalkerClass), walkers[k]) << moments[k].name;
  }
}

// A balloon carries the player up onto the rock; at most three are out at once, each paid
// for, and one that drifts off the top makes room for the next.
TEST(LiftWeaponReplays, TheBalloonsCarryThePlayerUpAndNoMoreThanThreeAreOut) {
  struct BalloonMoment {
    LiftMoment at;
    int balloons;  // out, of the three balloon motions together
  };
  const BalloonMoment moments[] = {
      {{"the first balloon up beside the crates", 438, 13, 104, 316, 176}, 1},
      {{"riding the balloon up", 470, 13, 104, 332, 115}, 1},
      {{"stepped off onto the rock", 482, 13, 104, 364, 128}, 1},
      {{"three out: the fourth press placed nothing", 560, 13, 88, 364, 128}, 3},
      {{"the first drifted off the top", 616, 13, 88, 364, 128}, 2},
      {{"and the next press placed one again", 628, 13, 80, 364, 128}, 3},
  };
  std::vector<LiftMoment> lifts;
  for (const BalloonMoment& m : moments) lifts.push_back(m.at);
  const std::vector<std::string> dumps = checkLifts("balloons", lifts);
  for (std::size_t k = 0; k < dumps.size(); ++k) {
    const int out = objectsWith(dumps[k], "motion", 1204) + objectsWith(dumps[k], "motion", 1212) +
                    objectsWith(dumps[k], "motion", 1219);
    EXPECT_EQ(out, moments[k].balloons) << moments[k].at.name;
  }
}

// The wire bites the underside of the girder walk in stage 6's shaft, 96 pixels over the
// floor, and holds the player hanging under it; the jump from the hang lands on the girder,
// and the walk back along it reaches the tank.
TEST(LiftWeaponReplays, TheWireHoistsThePlayerUnderTheGirderAndTheJumpClimbsOntoIt) {
  constexpr int kHanging = 2;
  struct WireMoment {
    LiftMoment at;
    int wireState;
    int tanks;
  };
  const WireMoment moments[] = {
      {{"the wire picked, under the girder", 854, 11, 112, 484, 192}, 0, 0},
      {{"the wire bit and reels the player in", 866, 11, 104, 484, 160}, 3, 0},
      {{"hanging under the girder", 874, 11, 104, 484, 144}, kHanging, 0},
      {{"the jump from the hang came down on the girder", 888, 11, 104, 436, 96}, 0, 0},
      {{"back along the girder to the tank", 900, 11, 104, 404, 96}, 0, 1},
  };
  std::vector<LiftMoment> lifts;
  for (const WireMoment& m : moments) lifts.push_back(m.at);
  const std::vector<std::string> dumps = checkLifts("wire", lifts);
  for (std::size_t k = 0; k < dumps.size(); ++k) {
    EXPECT_EQ(dumpInt(dumps[k], "mapNo"), 75) << moments[k].at.name;
    EXPECT_EQ(dumpInt(dumps[k], "wireState"), moments[k].wireState) << moments[k].at.name;
    EXPECT_EQ(dumpInt(dumps[k], "tankCount"), moments[k].tanks) << moments[k].at.name;
  }
}

}  // namespace
