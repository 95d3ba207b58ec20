// Every map of each stage, entered by --warp, lets the player beam in and stand at its start:
// a start inside a wall, over a pit or on spikes would show here as a fall or a loss.
#include <gtest/gtest.h>

#include <string>

#include "support/dump_fields.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::readText;
using testing_support::runProgram;
using testing_support::TempDir;

// The player's record is the dump's "player" array: x is field 4, y field 5, energy 33.
int startPlayerField(const std::string& json, int index) {
  const std::size_t at = json.find("\"player\":[");
  if (at == std::string::npos) return -12345;
  std::size_t p = at + 10;
  for (int i = 0; i < index; ++i) p = json.find(',', p) + 1;
  return std::stoi(json.substr(p));
}

struct StageMaps {
  int stage;
  int first;
  int last;
};

// The maps whose start is not on the floor at the foot of the screen: a boss room whose
// floor is raised to meet its door, rooms that begin on a ledge, a stair or a gallery.
struct RaisedStart {
  int map;
  int y;
};
constexpr RaisedStart kRaisedStarts[] = {{8, 160},  {9, 160},  {19, 144}, {21, 80},
                                         {22, 144}, {25, 176}, {27, 112}, {28, 112},
                                         {31, 48},  {32, 160}, {33, 160}, {73, 160}};
constexpr int kFloorY = 192;

int startY(int map) {
  for (const RaisedStart& r : kRaisedStarts)
    if (r.map == map) return r.y;
  return kFloorY;
}
constexpr int kFullEnergy = 28;
constexpr int kPlay = 20;
constexpr int kBossEntry = 100;
constexpr int kBossFight = 110;

class StageStarts : public testing::TestWithParam<StageMaps> {};

TEST_P(StageStarts, ThePlayerStandsAtTheStartOfEveryMap) {
  const StageMaps s = GetParam();
  for (int map = s.first; map <= s.last; ++map) {
    TempDir t;
    const std::string warp = std::to_string(s.stage) + ":" + std::to_string(map);
    auto r = runProgram({testing_support::gamePath(), "--headless", "--frames", "240", "--seed",
                         "1", "--save-dir", t.file("save"), "--warp", warp, "--dump-state",
                         t.file("state.json")});
    ASSERT_EQ(r.status, 0) << warp << ": " << r.err;
    const std::string state = readText(t.file("state.json"));
    EXPECT_EQ(testing_support::dumpInt(state, "mapNo"), map) << warp;
    EXPECT_EQ(testing_support::dumpInt(state, "lossFlag"), 0) << warp;
    const int gameState = testing_support::dumpInt(state, "gameState");
    EXPECT_TRUE(gameState == kPlay || gameState == kBossEntry || gameState == kBossFight)
        << warp << " state " << gameState;
    EXPECT_EQ(startPlayerField(state, 5), startY(map)) << warp;
    // In a boss room the fight may have begun by now; elsewhere nothing has reached the
    // player yet.
    if (map != s.last) {
      EXPECT_EQ(startPlayerField(state, 33), kFullEnergy) << warp;
    }
  }
}

// One stage a case, so the stages run side by side.
INSTANTIATE_TEST_SUITE_P(EightStages, StageStarts,
                         testing::Values(StageMaps{0, 1, 16}, StageMaps{1, 17, 34},
                                         StageMaps{2, 35, 43}, StageMaps{3, 44, 52},
                                         StageMaps{4, 53, 62}, StageMaps{5, 63, 73},
                                         StageMaps{6, 74, 84}, StageMaps{7, 85, 93}),
                         [](const testing::TestParamInfo<StageMaps>& param) {
                           return "Stage" + std::to_string(param.param.stage);
                         });

}  // namespace
