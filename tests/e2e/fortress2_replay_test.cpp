// The committed runs of the second fortress map's stages: each replays hash for hash and
// ends on the stage select with the stage's progress bit set and the next stage of the map
// opened, all with the buster alone; and the run through the teleporter room into one
// refight and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/dump_fields.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::dumpInt;
using testing_support::readText;
using testing_support::runProgram;
using testing_support::TempDir;

struct SecondFortressRun {
  const char* replay;
  int progressBits;  // what clearing the stage sets, from a warp that starts with none
  int nextStage;     // the stage the map opens next
};

constexpr int kSecondMapSelectState = 50;

TEST(Fortress2Replays, EachStageIsClearedAndOpensTheNext) {
  const SecondFortressRun runs[] = {
      {"stage12", 1 << 19, 13}, {"stage13", 1 << 20, 14}, {"boss14", 1 << 21, 15}};
  for (const SecondFortressRun& f : runs) {
    TempDir t;
    const std::string replay =
        std::string(VANTOR_SOURCE_DIR) + "/tests/e2e/fortress/" + f.replay + ".txt";
    auto r = runProgram({testing_support::gamePath(), "--headless", "--save-dir", t.file("save"),
                         "--input", replay, "--verify", "--dump-state", t.file("state.json")});
    ASSERT_EQ(r.status, 0) << f.replay << ": " << r.err;
    const std::string state = readText(t.file("state.json"));
    EXPECT_EQ(dumpInt(state, "gameState"), kSecondMapSelectState) << f.replay;
    EXPECT_EQ(dumpInt(state, "progressBits"), f.progressBits) << f.replay;
    EXPECT_EQ(dumpInt(state, "stage"), f.nextStage) << f.replay;
    EXPECT_EQ(dumpInt(state, "weapon"), 0) << "buster only, " << f.replay;
  }
}

constexpr int kTeleporterRoom = 167;
constexpr int kPlayState = 20;
constexpr int kPlayerEnergyField = 33;
constexpr int kFullEnergy = 28;

// The floor's first pad of the teleporter room leads to stage 2's boss; once it falls, the
// left end of its room beams the player back with the energy refilled, and that boss is
// marked beaten so that its pad leads nowhere now.
TEST(Fortress2Replays, ARefightWonLeadsBackToTheTeleporterRoom) {
  TempDir t;
  const std::string replay =
      std::string(VANTOR_SOURCE_DIR) + "/tests/e2e/fortress/stage14_refight.txt";
  auto r = runProgram({testing_support::gamePath(), "--headless", "--save-dir", t.file("save"),
                       "--input", replay, "--verify", "--dump-state", t.file("state.json")});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string state = readText(t.file("state.json"));
  EXPECT_EQ(dumpInt(state, "gameState"), kPlayState);
  EXPECT_EQ(dumpInt(state, "mapNo"), kTeleporterRoom);
  constexpr int kBeatenRefight = 2;
  for (int k = 0; k < 8; ++k)
    EXPECT_EQ(testing_support::dumpItem(state, "bossBeaten", k), k == kBeatenRefight ? 1 : 0)
        << "refight " << k;
  EXPECT_EQ(testing_support::dumpItem(state, "player", kPlayerEnergyField), kFullEnergy);
}

}  // namespace
