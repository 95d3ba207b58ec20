// Stage 0 of the built pack played whole from --warp 0 with the pad keys: the halls on
// foot, the ladders, the lifts, the dropping plates, a slide, a charged shot, then the
// boss room from the door to the boss's fall, the beam-out, the weapon won and the stage
// select with the beaten boss's portrait gone. The replay checks the game record's hash
// every 60 frames; the checkpoints say what the player sees there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/files.h"
#include "platform/engine/png.h"
#include "support/dump_fields.h"
#include "support/picture_file.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::dumpInt;
using testing_support::dumpItem;
using testing_support::TempDir;

constexpr int kBossEnergyVar = 38;
constexpr int kBossAliveVar = 104;
constexpr int kStage0Cleared = 1 << 10;
// Frames of the run's last part.
constexpr int kStage0BeamOut = 3089;
constexpr int kStage0WeaponGet = 3105;
constexpr int kStage0End = 3135;

struct Stage0Moment {
  const char* name;
  int frame;
  int gameState;
  int mapNo;
};

constexpr Stage0Moment kStage0Moments[] = {
    {"beam-in on the first map", 75, 70, 1},
    {"running on the first map", 200, 20, 1},
    {"on the ladder up to the girder walk", 370, 20, 2},
    {"riding the lift over the pit", 670, 20, 3},
    {"on the first plate over the ditch", 930, 20, 5},
    {"sliding under the clock works' housing", 1663, 20, 9},
    {"the charge held in the last hall", 2547, 20, 15},
    {"the charged shot fired", 2548, 20, 15},
    {"the door shut, the bar filling", 2602, 100, 16},
    {"the fight begins", 2627, 110, 16},
    {"the boss down, the beam-out", kStage0BeamOut, 140, 16},
    {"the weapon won", kStage0WeaponGet, 120, 185},
    {"the stage select", kStage0End, 50, 0},
};

// Whether the 32 x 32 square at (x, y) is all one colour: a cell whose portrait is gone.
bool plainSquare(const engine::Bitmap& shot, int x, int y) {
  for (int dy = 0; dy < 32; ++dy)
    for (int dx = 0; dx < 32; ++dx)
      if (shot.pixel(x + dx, y + dy) != shot.pixel(x, y)) return false;
  return true;
}

TEST(Stage0, TheWholeStageFromTheFirstMapToTheStageSelectHashForHash) {
  TempDir t;
  std::vector<int> frames;
  for (const Stage0Moment& m : kStage0Moments) frames.push_back(m.frame);
  const std::string shot = t.file("select.png");
  const auto r = testing_support::verifyWithDumps(
      std::string(VANTOR_SOURCE_DIR) + "/tests/e2e/stages/stage0.txt", frames, t.path(),
      {"--screen-shot", shot + "@" + std::to_string(kStage0End)});
  ASSERT_EQ(r.run.status, 0) << r.run.err;
  std::vector<std::string> at;
  for (std::size_t k = 0; k < std::size(kStage0Moments); ++k) {
    const Stage0Moment& m = kStage0Moments[k];
    at.push_back(r.dumps[k]);
    EXPECT_EQ(dumpInt(r.dumps[k], "gameState"), m.gameState) << m.name;
    EXPECT_EQ(dumpInt(r.dumps[k], "mapNo"), m.mapNo) << m.name;
  }
  EXPECT_EQ(dumpInt(at[2], "onLadder"), 1);
  EXPECT_EQ(dumpInt(at[5], "playerFrame"), 6) << "the slide's pose";
  EXPECT_EQ(dumpInt(at[6], "chargeTimer"), 29) << "the shot key was up long enough";
  EXPECT_NE(at[7].find("\"motion\":24,"), std::string::npos) << "a full charge flies right";
  const int filling = dumpItem(at[8], "scriptVars", kBossEnergyVar);
  EXPECT_TRUE(filling > 0 && filling < 28) << filling;
  EXPECT_EQ(dumpItem(at[9], "scriptVars", kBossEnergyVar), 28) << "the bar filled";
  EXPECT_EQ(dumpItem(at[9], "scriptVars", kBossAliveVar), 1);
  EXPECT_EQ(dumpItem(at[10], "scriptVars", kBossAliveVar), 0) << "cleared as it falls";
  const std::string& end = at.back();
  EXPECT_EQ(dumpInt(end, "progressBits") & kStage0Cleared, kStage0Cleared);
  EXPECT_EQ(dumpInt(end, "weapon"), 0) << "the buster alone";

  // The stage select: stage 0's portrait (top left) is gone, stage 1's is still there. The
  // grid is laid out 256 wide and centred, so the 240-wide screen starts 8 into it.
  const engine::Bitmap select = testing_support::readPicture(shot);
  ASSERT_EQ(select.width, 240);
  EXPECT_TRUE(plainSquare(select, 24, 40));
  EXPECT_FALSE(plainSquare(select, 104, 40));
}

}  // namespace
