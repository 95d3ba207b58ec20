// The committed runs of the boss rush, from the committed save of a finished game: the gate
// in stage 14's first hall opens it, each boss is reached through its round's caption, and
// each replays hash for hash. The checkpoints say where the run must stand on the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/dump_fields.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::dumpInt;
using testing_support::dumpItem;
using testing_support::TempDir;

constexpr int kRushPlay = 20;
constexpr int kRushBeamOut = 140;
constexpr int kRushBossEntry = 100;
constexpr int kRushBossFight = 110;
constexpr int kRushBossDown = 145;
constexpr int kRushCaption = 225;
constexpr int kRushGateHall = 158;
constexpr int kRushCaptionMap = 0;  // the caption shows over map 0
constexpr int kRushPlainFile = 0;
constexpr int kRushGameFile = 2;
constexpr int kRushEnergyField = 33;
constexpr int kRushFinishedVar = 90;
constexpr int kRushAny = -1;

struct RushCheckpoint {
  const char* name;
  int frame;
  int gameState;
  int mapNo;
  int gameFile;
  int rushRound;
  int rushBeaten;
  int energy;  // the player's, or kRushAny
};

struct RushRun {
  const char* replay;
  std::vector<RushCheckpoint> checkpoints;
};

const RushRun kRushRuns[] = {
    {"first_boss",
     {{"the gate hall, at the gate", 415, kRushPlay, kRushGateHall, kRushPlainFile, 0, 0, 28},
      {"the beam-out into the rush", 430, kRushBeamOut, 175, kRushGameFile, 0, 0, kRushAny},
      {"the first round's caption", 455, kRushCaption, kRushCaptionMap, kRushGameFile, 0, 0,
       kRushAny},
      {"the first boss's fight", 560, kRushBossFight, 175, kRushGameFile, 0, 0, kRushAny},
      {"the first boss fallen, its drop in the air", 776, kRushBossDown, 175, kRushGameFile, 0, 1,
       22},
      {"its drop taken", 830, kRushBossDown, 175, kRushGameFile, 0, 1, 24},
      {"on to the second boss", 860, kRushBeamOut, 172, kRushGameFile, 0, 1, kRushAny},
      {"the second boss's room", 930, kRushBossEntry, 172, kRushGameFile, 0, 1, 24}}},
};

TEST(BossRushReplays, EachRunReplaysAndPassesItsCheckpoints) {
  for (const RushRun& run : kRushRuns) {
    std::vector<int> frames;
    for (const RushCheckpoint& c : run.checkpoints) frames.push_back(c.frame);
    TempDir t;
    const auto r = testing_support::verifyWithDumps(
        std::string(VANTOR_SOURCE_DIR) + "/tests/e2e/rush/" + run.replay + ".txt", frames,
        t.path());
    ASSERT_EQ(r.run.status, 0) << run.replay << ": " << r.run.err;
    ASSERT_EQ(r.dumps.size(), run.checkpoints.size()) << run.replay;
    for (std::size_t k = 0; k < run.checkpoints.size(); ++k) {
      const RushCheckpoint& c = run.checkpoints[k];
      const std::string& d = r.dumps[k];
      const std::string where = std::string(run.replay) + ", " + c.name;
      EXPECT_EQ(dumpInt(d, "frame"), c.frame) << where;
      EXPECT_EQ(dumpInt(d, "gameState"), c.gameState) << where;
      EXPECT_EQ(dumpInt(d, "mapNo"), c.mapNo) << where;
      EXPECT_EQ(dumpInt(d, "gameFile"), c.gameFile) << where;
      EXPECT_EQ(dumpInt(d, "rushRound"), c.rushRound) << where;
      EXPECT_EQ(dumpInt(d, "rushBeaten"), c.rushBeaten) << where;
      if (c.energy != kRushAny) {
        EXPECT_EQ(dumpItem(d, "player", kRushEnergyField), c.energy) << where;
      }
      // Every checkpoint lies after the title started the finished game file.
      EXPECT_EQ(dumpItem(d, "scriptVars", kRushFinishedVar), 1) << where;
    }
  }
}

}  // namespace
