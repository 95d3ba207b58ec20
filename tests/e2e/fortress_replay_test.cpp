// The committed runs of the fortresses: the committed saves opening the fortress maps
// from the title, each stage cleared from its first map, the scene after the keep, and
// stage 14 through every room of its run to a teleporter.
// Each replays hash for hash; the checkpoints say where the run must stand on the way.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/dump_fields.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::dumpInt;
using testing_support::readText;
using testing_support::TempDir;

const std::string kFortressDir = std::string(VANTOR_SOURCE_DIR) + "/tests/e2e/fortress/";

struct Checkpoint {
  const char* name;
  int frame;
  int gameState;
  int stage;
  int mapNo;
  int progressBits;
};

struct FortressRun {
  const char* replay;
  std::vector<Checkpoint> checkpoints;
};

constexpr int kTitle = 5;
constexpr int kStageSelect = 50;
constexpr int kPlay = 20;
constexpr int kBossFight = 110;
constexpr int kKeepScene = 200;
constexpr int kContinue = 210;
constexpr int kContinueMap = 195;
constexpr int kSceneStage = 36;  // what the scene after the keep sets, and leaves
constexpr int kAllBosses = 0x57FF;
constexpr int kFirstFortress = 0x7D7FF;  // the eight bosses and stages 8 to 11
// Game file A's progress that opens each stage of the first map: one more bit each.
constexpr int kOpens8 = kAllBosses;
constexpr int kOpens9 = kOpens8 | 1 << 15;
constexpr int kOpens10 = kOpens9 | 1 << 16;
constexpr int kOpens11 = kOpens10 | 1 << 17;
// The second map's stage 14 opens with stages 12 and 13 cleared as well.
constexpr int kKeepOpened = kFirstFortress | 1 << 19 | 1 << 20;
constexpr int kRefightEntry = 100;

// The save block a replay starts from, as the hex digits of its "#setting save" line.
std::string savedBlock(const std::string& replay) {
  const std::string line = testing_support::replaySaveLine(replay);
  return line.empty() ? line : line.substr(std::string("#setting save ").size());
}

std::string hexOf(const std::string& bytes) {
  std::string hex;
  char two[3];
  for (unsigned char c : bytes) {
    std::snprintf(two, sizeof two, "%02x", c);
    hex += two;
  }
  return hex;
}

TEST(FortressReplays, TheCommittedSavesAreTheOnesTheEntryReplaysStartFrom) {
  const struct {
    const char* save;
    const char* replay;
  } pairs[] = {
      {"fortress", "entry.txt"}, {"fortress2", "entry2.txt"}, {"rush", "../rush/first_boss.txt"}};
  for (const auto& p : pairs) {
    const std::string save =
        readText(std::string(VANTOR_SOURCE_DIR) + "/content/saves/" + p.save + "/scratchpad");
    ASSERT_EQ(save.size(), 150u) << p.save;
    EXPECT_EQ(savedBlock(kFortressDir + p.replay), hexOf(save)) << p.save;
  }
}

const FortressRun kRuns[] = {
    {"entry",
     {{"the title's top menu", 130, kTitle, 0, 191, 0},
      {"new or continue of file A", 170, kTitle, 0, 191, 0},
      {"the stage select's grid", 210, kStageSelect, 0, 0, kAllBosses},
      {"the first fortress map", 250, kStageSelect, 8, 186, kAllBosses},
      {"stage 8 on its first map", 300, kPlay, 8, 94, kAllBosses}}},
    // The stage runs warp from a save whose game file A has just opened their stage: they
    // play with that progress, and clearing the stage adds its bit and moves on to the next.
    {"stage8",
     {{"the mud of the first map", 150, kPlay, 8, 94, kOpens8},
      {"the first breach", 300, kPlay, 8, 95, kOpens8},
      {"the mud trench", 460, kPlay, 8, 96, kOpens8},
      {"the broken rampart", 600, kPlay, 8, 97, kOpens8},
      {"the high walk", 750, kPlay, 8, 98, kOpens8},
      {"the stepping stones", 910, kPlay, 8, 99, kOpens8},
      {"the sluice", 1040, kPlay, 8, 100, kOpens8},
      {"the gatehouse", 1150, kPlay, 8, 101, kOpens8},
      {"the warden's fight", 1400, kBossFight, 8, 102, kOpens8},
      {"cleared: the stage select", 1730, kStageSelect, 9, 0, kOpens9}}},
    // A player who only stands by the boss room's door and fires loses: the boss's attacks
    // reach the door, and the player falls first.
    {"stand8",
     {{"the warden's fight", 200, kBossFight, 8, 102, kOpens8},
      {"the warden still stands: the continue screen", 530, kContinue, 8, kContinueMap, kOpens8}}},
    {"stage9",
     {{"the gate hall", 200, kPlay, 9, 103, kOpens9},
      {"the store", 320, kPlay, 9, 104, kOpens9},
      {"the forge pit", 420, kPlay, 9, 105, kOpens9},
      {"the crane pit", 560, kPlay, 9, 106, kOpens9},
      {"the rack shaft", 740, kPlay, 9, 107, kOpens9},
      {"the grate walk", 870, kPlay, 9, 108, kOpens9},
      {"the quench shaft", 950, kPlay, 9, 109, kOpens9},
      {"the forge floor", 1300, kPlay, 9, 110, kOpens9},
      {"the two galleries", 1580, kPlay, 9, 111, kOpens9},
      {"the armourer's antechamber", 1700, kPlay, 9, 112, kOpens9},
      {"the armourer's fight", 1950, kBossFight, 9, 113, kOpens9},
      {"cleared: the stage select", 2700, kStageSelect, 10, 0, kOpens10}}},
    {"stand9",
     {{"the armourer's fight", 200, kBossFight, 9, 113, kOpens9},
      {"the armourer still stands: the continue screen", 470, kContinue, 9, kContinueMap,
       kOpens9}}},
    {"stage10",
     {{"the spike bed at the tower's foot", 150, kPlay, 10, 114, kOpens10},
      {"the spike well and the flights", 300, kPlay, 10, 115, kOpens10},
      {"the lamp gallery", 500, kPlay, 10, 116, kOpens10},
      {"the bridge between the spires", 800, kPlay, 10, 117, kOpens10},
      {"the signal keeper's fight", 1300, kBossFight, 10, 118, kOpens10},
      {"cleared: the stage select", 1440, kStageSelect, 11, 0, kOpens11}}},
    {"stand10",
     {{"the signal keeper's fight", 200, kBossFight, 10, 118, kOpens10},
      {"the keeper still stands: the continue screen", 500, kContinue, 10, kContinueMap,
       kOpens10}}},
    {"stage11",
     {{"the outer bailey", 200, kPlay, 11, 119, kOpens11},
      {"the gate passage", 300, kPlay, 11, 120, kOpens11},
      {"the great stair", 420, kPlay, 11, 121, kOpens11},
      {"the hall of lifts", 700, kPlay, 11, 122, kOpens11},
      {"the mill's belts", 950, kPlay, 11, 123, kOpens11},
      {"the well tower's foot", 1100, kPlay, 11, 124, kOpens11},
      {"the flagstones of the tower's middle", 1220, kPlay, 11, 125, kOpens11},
      {"the tower's top", 1300, kPlay, 11, 126, kOpens11},
      {"the battlements", 1450, kPlay, 11, 127, kOpens11},
      {"the chute", 1600, kPlay, 11, 128, kOpens11},
      {"the undercroft's lifts", 1700, kPlay, 11, 129, kOpens11},
      {"the armoury's slides", 2000, kPlay, 11, 130, kOpens11},
      {"the chapel's broken floor", 2150, kPlay, 11, 131, kOpens11},
      {"the lord's anteroom", 2350, kPlay, 11, 132, kOpens11},
      {"the lord's fight", 2500, kBossFight, 11, 133, kOpens11},
      {"the scene after the keep", 3000, kKeepScene, kSceneStage, 187, kFirstFortress},
      {"the scene over by itself: the stage select", 3200, kStageSelect, kSceneStage, 0,
       kFirstFortress}}},
    {"stand11",
     {{"the lord's fight", 200, kBossFight, 11, 133, kOpens11},
      {"the lord still stands: the continue screen", 500, kContinue, 11, kContinueMap, kOpens11}}},
    {"stage14",
     {{"the gate hall", 150, kPlay, 14, 158, kKeepOpened},
      {"the lift hall", 450, kPlay, 14, 159, kKeepOpened},
      {"the well's foot", 650, kPlay, 14, 160, kKeepOpened},
      {"the well's crown", 800, kPlay, 14, 161, kKeepOpened},
      {"the plate gallery", 1100, kPlay, 14, 162, kKeepOpened},
      {"the beam shelf", 1400, kPlay, 14, 163, kKeepOpened},
      {"the inner hall, beamed to", 1700, kPlay, 14, 164, kKeepOpened},
      {"the descent", 1850, kPlay, 14, 165, kKeepOpened},
      {"the last gallery", 2100, kPlay, 14, 166, kKeepOpened},
      {"the teleporter room", 2300, kPlay, 14, 167, kKeepOpened},
      {"its left floor pad: stage 2's boss again", 2390, kRefightEntry, 14, 170, kKeepOpened}}},
};

// One case per run, so that the runs replay side by side.
class FortressReplay : public testing::TestWithParam<FortressRun> {};

TEST_P(FortressReplay, ReplaysHashForHashThroughItsCheckpoints) {
  const FortressRun& run = GetParam();
  TempDir t;
  std::vector<int> frames;
  for (const Checkpoint& c : run.checkpoints) frames.push_back(c.frame);
  const auto r =
      testing_support::verifyWithDumps(kFortressDir + run.replay + ".txt", frames, t.path());
  ASSERT_EQ(r.run.status, 0) << run.replay << ": " << r.run.err;
  for (std::size_t k = 0; k < run.checkpoints.size(); ++k) {
    const Checkpoint& c = run.checkpoints[k];
    const std::string& state = r.dumps[k];
    EXPECT_EQ(dumpInt(state, "gameState"), c.gameState) << c.name;
    EXPECT_EQ(dumpInt(state, "stage"), c.stage) << c.name;
    EXPECT_EQ(dumpInt(state, "mapNo"), c.mapNo) << c.name;
    EXPECT_EQ(dumpInt(state, "progressBits"), c.progressBits) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Fortress, FortressReplay, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<FortressRun>& param) {
                           return std::string(param.param.replay);
                         });

}  // namespace
