// The committed runs of the boss rush, from the committed save of a finished game: the gate
// in stage 14's first hall opens it (and stays shut for a file that has not finished), each
// boss is reached through its round's caption, and each run replays hash for hash. The
// checkpoints say where the run must stand on the way.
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
constexpr int kRushOptions = 180;
constexpr int kRushContinue = 210;
constexpr int kRushTitle = 5;
constexpr int kRushOptionsMap = 196;
constexpr int kRushContinueMap = 195;
constexpr std::size_t kRushBestResultOffset = 36;  // place 1 of records table 1 in the save
constexpr std::size_t kRushProgressAOffset = 16;
constexpr std::size_t kRushTanksAOffset = 20;
constexpr int kRushSavedProgressA = 0x3FD7FF;  // what content/saves/rush/ holds for file A
constexpr int kRushSavedTanksA = 4;

// The save word at `offset` in a dump's save area.
int savedWord(const std::string& dump, std::size_t offset) {
  const std::string key = "\"saveArea\":\"";
  const auto at = dump.find(key);
  if (at == std::string::npos) return kRushAny;
  return static_cast<int>(std::stoul(dump.substr(at + key.size() + 2 * offset, 8), nullptr, 16));
}

struct RushCheckpoint {
  const char* name;
  int frame;
  int gameState;
  int mapNo;
  int gameFile;
  int rushRound;
  int rushBeaten;
  int energy;                 // the player's, or kRushAny
  int bestResult = kRushAny;  // place 1 of records table 1 (the rush's results), or kRushAny
};

struct RushRun {
  const char* replay;
  int finished;  // script variable 90 at every checkpoint: the game file has seen the ending
  std::vector<RushCheckpoint> checkpoints;
};

const RushRun kRushRuns[] = {
    {"first_boss",
     1,
     {{"the gate hall, at the gate", 415, kRushPlay, kRushGateHall, kRushPlainFile, 0, 0, 28},
      {"the beam-out into the rush", 430, kRushBeamOut, 175, kRushGameFile, 0, 0, kRushAny},
      {"the first round's caption", 455, kRushCaption, kRushCaptionMap, kRushGameFile, 0, 0,
       kRushAny},
      {"the first boss's fight", 560, kRushBossFight, 175, kRushGameFile, 0, 0, kRushAny},
      {"the first boss fallen", 719, kRushBossDown, 175, kRushGameFile, 0, 1, 28},
      {"on to the second boss", 770, kRushBeamOut, 172, kRushGameFile, 0, 1, kRushAny},
      {"the caption again", 795, kRushCaption, kRushCaptionMap, kRushGameFile, 0, 1, kRushAny},
      {"the second boss's room", 848, kRushBossEntry, 172, kRushGameFile, 0, 1, 28}}},
    // The rush drew the order 7, 4, 1, 0, 2, 5, 3, 6 (rooms 168 + boss).
    {"lap",
     1,
     {{"the gate hall, at the gate", 415, kRushPlay, kRushGateHall, kRushPlainFile, 0, 0, 28},
      {"the first round's caption", 455, kRushCaption, kRushCaptionMap, kRushGameFile, 0, 0,
       kRushAny},
      {"boss 7 fallen", 719, kRushBossDown, 175, kRushGameFile, 0, 1, kRushAny},
      {"boss 4 fallen", 1076, kRushBossDown, 172, kRushGameFile, 0, 2, 26},
      {"boss 4's energy drop taken", 1101, kRushBossDown, 172, kRushGameFile, 0, 2, 28},
      {"boss 1 fallen", 1502, kRushBossDown, 169, kRushGameFile, 0, 3, kRushAny},
      {"boss 0 fallen", 1942, kRushBossDown, 168, kRushGameFile, 0, 4, kRushAny},
      {"boss 2 fallen", 2364, kRushBossDown, 170, kRushGameFile, 0, 5, kRushAny},
      {"boss 5 fallen", 2773, kRushBossDown, 173, kRushGameFile, 0, 6, kRushAny},
      {"boss 3 fallen", 3175, kRushBossDown, 171, kRushGameFile, 0, 7, kRushAny},
      {"boss 6 fallen, the lap's last", 3690, kRushBossDown, 174, kRushGameFile, 0, 8, kRushAny},
      {"the lap counted, on to a new order's first", 3770, kRushBeamOut, 171, kRushGameFile, 1, 0,
       kRushAny},
      {"the second round's caption", 3790, kRushCaption, kRushCaptionMap, kRushGameFile, 1, 0,
       kRushAny},
      {"the second round's first fight", 3870, kRushBossFight, 171, kRushGameFile, 1, 0, kRushAny},
      {"the options over the fight", 3890, kRushOptions, kRushOptionsMap, kRushGameFile, 1, 0,
       kRushAny, 0},
      {"the continue screen with the result", 3912, kRushContinue, kRushContinueMap, kRushGameFile,
       1, 0, kRushAny, 8},
      {"the title", 3960, kRushTitle, kRushContinueMap, kRushGameFile, 1, 0, kRushAny, 8}}},
    // Up at the gate's place, from a warp that no finished file started, leaves play as it is.
    {"closed_gate",
     0,
     {{"up pressed where the gate would stand", 140, kRushPlay, kRushGateHall, kRushPlainFile, 0, 0,
       28},
      {"later", 200, kRushPlay, kRushGateHall, kRushPlainFile, 0, 0, 28}}},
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
      if (c.bestResult != kRushAny) {
        EXPECT_EQ(dumpItem(d, "records", 1), c.bestResult) << where;
        EXPECT_EQ(savedWord(d, kRushBestResultOffset), c.bestResult) << where;
        // The rush saves nothing else: the tank the lap used and the lap itself leave file A
        // as it was.
        EXPECT_EQ(dumpInt(d, "tankCount"), kRushSavedTanksA - 1) << where;
        EXPECT_EQ(savedWord(d, kRushProgressAOffset), kRushSavedProgressA) << where;
        EXPECT_EQ(savedWord(d, kRushTanksAOffset), kRushSavedTanksA) << where;
      }
      EXPECT_EQ(dumpItem(d, "scriptVars", kRushFinishedVar), run.finished) << where;
    }
  }
}

}  // namespace
