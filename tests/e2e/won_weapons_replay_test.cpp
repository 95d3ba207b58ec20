// The weapons that stages 4 and 5 give, those of stages 2 and 3, those of stages 0 and
// 1 and those of stages 6 and 7, fired live in the built pack by committed replays from saves where
// those stages are cleared: at each checkpoint the weapon in hand has paid for its shot and the
// enemy it was fired at shows what that weapon does.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/dump_fields.h"
#include "support/temp_dir.h"

namespace {

constexpr int kHopperClass = 70;

struct WeaponMoment {
  const char* name;
  int frame;
  int weapon;
  int weaponEnergy;  // of the weapon in hand, after its one shot
  int hopperEnergy;
  bool hopperFrozen;
};

int weaponEnergyOf(const std::string& json, int weapon) {
  std::smatch m;
  if (!std::regex_search(json, m, std::regex("\"weaponEnergy\":\\[([-0-9,]*)\\]"))) return -1;
  const std::string list = m[1];
  std::size_t at = 0;
  for (int w = 0; w < weapon && at != std::string::npos; ++w) {
    at = list.find(',', at);
    if (at != std::string::npos) ++at;
  }
  return at == std::string::npos ? -1 : std::stoi(list.substr(at));
}

struct Hopper {
  bool found = false;
  int energy = 0;
  int sleep = 0;
};

Hopper hopperIn(const std::string& json) {
  std::smatch m;
  const std::regex pattern(
      "\"energy\":(-?[0-9]+),\"flags\":-?[0-9]+,\"hurtTimer\":-?[0-9]+,"
      "\"sleep\":(-?[0-9]+),\"damageClass\":" +
      std::to_string(kHopperClass) + ",");
  if (!std::regex_search(json, m, pattern)) return {};
  return {true, std::stoi(m[1]), std::stoi(m[2])};
}

TEST(WonWeaponReplays, TheFlashFreezesAndTheSpoutHitsFromBelow) {
  const WeaponMoment moments[] = {
      {"weapon 2's flash", 424, 2, 100, 2, true},
      {"weapon 4's spout", 550, 4, 100, 1, false},
  };
  std::vector<int> frames;
  for (const WeaponMoment& m : moments) frames.push_back(m.frame);
  testing_support::TempDir t;
  const auto r = testing_support::verifyWithDumps(
      std::string(VANTOR_SOURCE_DIR) + "/tests/e2e/stages/flash_and_storm.txt", frames, t.path());
  ASSERT_EQ(r.run.status, 0) << r.run.err;
  for (std::size_t k = 0; k < frames.size(); ++k) {
    const WeaponMoment& m = moments[k];
    const std::string& state = r.dumps[k];
    EXPECT_EQ(testing_support::dumpInt(state, "weapon"), m.weapon) << m.name;
    EXPECT_EQ(weaponEnergyOf(state, m.weapon), m.weaponEnergy) << m.name;
    const Hopper h = hopperIn(state);
    ASSERT_TRUE(h.found) << m.name;
    EXPECT_EQ(h.energy, m.hopperEnergy) << m.name;
    EXPECT_EQ(h.sleep > 0, m.hopperFrozen) << m.name;
  }
}

using testing_support::objectsWith;

int objectsOfClass(const std::string& json, int damageClass) {
  return objectsWith(json, "damageClass", damageClass);
}

struct FallMoment {
  const char* name;
  int frame;
  int weapon;
  int weaponEnergy;  // of the weapon in hand
  int damageClass;   // of the enemy it is fired at
  int enemies;       // objects of that class left
};

// Replays stages/REPLAY.txt and checks each moment's weapon, its energy and the enemies
// left; the dumps, in the order of the moments, for what a test checks besides.
std::vector<std::string> checkFalls(const std::string& replay,
                                    const std::vector<FallMoment>& moments) {
  std::vector<int> frames;
  for (const FallMoment& m : moments) frames.push_back(m.frame);
  const std::vector<std::string> dumps = testing_support::verifiedDumps(
      std::string(VANTOR_SOURCE_DIR) + "/tests/e2e/stages/" + replay + ".txt", frames);
  for (std::size_t k = 0; k < dumps.size(); ++k) {
    const FallMoment& m = moments[k];
    const std::string& state = dumps[k];
    EXPECT_EQ(testing_support::dumpInt(state, "weapon"), m.weapon) << m.name;
    EXPECT_EQ(weaponEnergyOf(state, m.weapon), m.weaponEnergy) << m.name;
    EXPECT_EQ(objectsOfClass(state, m.damageClass), m.enemies) << m.name;
  }
  return dumps;
}

TEST(WonWeaponReplays, TheEmberAndTheGuardBringDownWhatTheyMeet) {
  constexpr int kWalkerClass = 10;
  const std::vector<FallMoment> moments = {
      {"weapon 8 charging, the hopper ahead", 419, 8, 112, kHopperClass, 1},
      {"the ember let go: the hopper is down", 438, 8, 100, kHopperClass, 0},
      {"weapon 3 in hand, the walker coming", 549, 3, 112, kWalkerClass, 1},
      {"the guard set: the walker broke on it", 575, 3, 104, kWalkerClass, 0},
  };
  checkFalls("guard_and_ember", moments);
}

// The weapons of stages 0 and 1, and those of stages 6 and 7, each fired once at stage 4's
// first hopper from a save where the stages that give them are cleared: before the shot the
// hopper stands, after it the hopper is down. The ring and the seeker are thrown over the
// blocks; the timer pellet and the spark fly low, so they wait for the hopper to land.
TEST(WonWeaponReplays, EachWonShotBringsDownTheHopper) {
  struct Shot {
    const char* replay;
    int weapon;
    int energyAfter;  // of the weapon in hand, after its one shot
    int beforeTheShot;
    int afterTheShot;
  };
  const Shot shots[] = {{"ring", 10, 108, 504, 516},
                        {"seeker", 1, 104, 504, 516},
                        {"timer", 6, 104, 520, 528},
                        {"spark", 12, 108, 520, 528}};
  for (const Shot& shot : shots) {
    testing_support::TempDir t;
    const auto r = testing_support::verifyWithDumps(
        std::string(VANTOR_SOURCE_DIR) + "/tests/e2e/stages/" + shot.replay + ".txt",
        {shot.beforeTheShot, shot.afterTheShot}, t.path());
    ASSERT_EQ(r.run.status, 0) << shot.replay << ": " << r.run.err;
    const std::string& before = r.dumps[0];
    const std::string& after = r.dumps[1];
    EXPECT_EQ(testing_support::dumpInt(before, "weapon"), shot.weapon) << shot.replay;
    EXPECT_EQ(weaponEnergyOf(before, shot.weapon), 112) << shot.replay;
    EXPECT_EQ(objectsOfClass(before, kHopperClass), 1) << shot.replay;
    EXPECT_EQ(weaponEnergyOf(after, shot.weapon), shot.energyAfter) << shot.replay;
    EXPECT_EQ(objectsOfClass(after, kHopperClass), 0) << shot.replay << ": the hopper is down";
  }
}

TEST(WonWeaponReplays, TheSkiffCarriesThePlayerOverTheStripAndItsShotsBringTheHopperDown) {
  constexpr int kRiddenSkiff = 179;  // the skiff with the player aboard, facing right
  // The ride drains the weapon's energy as it goes.
  const std::vector<FallMoment> moments = {
      {"weapon 7's skiff boarded, the hopper ahead", 468, 7, 74, kHopperClass, 1},
      {"shot from the skiff: the hopper is down", 492, 7, 62, kHopperClass, 0},
  };
  const std::vector<std::string> dumps = checkFalls("tide_skiff", moments);
  for (std::size_t k = 0; k < dumps.size(); ++k)
    EXPECT_EQ(objectsWith(dumps[k], "motion", kRiddenSkiff), 1) << moments[k].name;
}

}  // namespace
