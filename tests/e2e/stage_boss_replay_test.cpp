// The committed runs of stages 1 to 7 (stages 1 to 7 from their first maps,
// every stage from its boss room): each replays hash for hash, and ends with the boss down,
// the stage's progress bits set and the game gone on to the weapon-get screen or past it to
// the stage select, all with the buster alone (the replays never change weapon).
#include <gtest/gtest.h>

#include <string>

#include "support/dump_fields.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::readText;
using testing_support::runProgram;
using testing_support::TempDir;

struct BossFight {
  const char* replay;
  int progressBits;  // what clearing the stage sets
};

// The replays warp from a fresh save, so they play game file A's unplayed progress.
constexpr int kFreshFileA = 0x4021;

constexpr int kWeaponGet = 120;
constexpr int kStageSelect = 50;

TEST(StageBossReplays, EachBossFallsToTheBusterAndTheStageIsCleared) {
  const BossFight fights[] = {
      {"stage1", 0x2},         {"stage2", 0x8},          {"stage3", 0x100},  {"stage4", 0x4},
      {"stage5", 0x10 | 0x80}, {"stage6", 0x40 | 0x200}, {"stage7", 0x1000}, {"boss4", 0x4},
      {"boss5", 0x10 | 0x80},  {"boss6", 0x40 | 0x200},  {"boss7", 0x1000}};
  for (const BossFight& f : fights) {
    TempDir t;
    const std::string replay =
        std::string(VANTOR_SOURCE_DIR) + "/tests/e2e/stages/" + f.replay + ".txt";
    auto r = runProgram({testing_support::gamePath(), "--headless", "--save-dir", t.file("save"),
                         "--input", replay, "--verify", "--dump-state", t.file("state.json")});
    ASSERT_EQ(r.status, 0) << f.replay << ": " << r.err;
    const std::string state = readText(t.file("state.json"));
    const int gameState = testing_support::dumpInt(state, "gameState");
    EXPECT_TRUE(gameState == kWeaponGet || gameState == kStageSelect)
        << f.replay << ": " << gameState;
    EXPECT_EQ(testing_support::dumpInt(state, "progressBits"), kFreshFileA | f.progressBits)
        << f.replay;
    EXPECT_EQ(testing_support::dumpInt(state, "weapon"), 0) << "buster only, " << f.replay;
  }
}

}  // namespace
