// Stage 0 of the built pack played from --warp: its first maps on foot, and its boss room
// from the beam-in through the door, the bar, the fight and the beam-out. The replays check
// the game record's hash every 60 frames; the checkpoints say what the player sees there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/dump_fields.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::readText;
using testing_support::runProgram;
using testing_support::TempDir;

struct Moment {
  const char* name;
  int frame;
  int gameState;
  int mapNo;
};

void replay(const std::string& file, const std::vector<Moment>& moments) {
  TempDir t;
  std::vector<std::string> args = {testing_support::gamePath(),
                                   "--headless",
                                   "--save-dir",
                                   t.file("save"),
                                   "--input",
                                   std::string(VANTOR_SOURCE_DIR) + "/tests/e2e/" + file,
                                   "--verify"};
  for (const Moment& m : moments) {
    args.push_back("--dump-state");
    args.push_back(t.file(std::to_string(m.frame) + ".json@" + std::to_string(m.frame)));
  }
  auto r = runProgram(args);
  ASSERT_EQ(r.status, 0) << r.err;
  for (const Moment& m : moments) {
    const std::string state = readText(t.file(std::to_string(m.frame) + ".json"));
    EXPECT_EQ(testing_support::dumpInt(state, "gameState"), m.gameState) << m.name;
    EXPECT_EQ(testing_support::dumpInt(state, "mapNo"), m.mapNo) << m.name;
  }
}

TEST(Stage0, TheFirstMapsPlayOnFootHashForHash) {
  replay("stage0_replay.txt", {{"beam-in on the first map", 75, 70, 1},
                               {"running on the first map", 200, 20, 1},
                               {"through the exit onto the second", 340, 20, 2},
                               {"over the wall onto the third", 440, 20, 3},
                               {"across the pit on the lift", 560, 20, 3}});
}

TEST(Stage0, TheBossRoomFromTheBeamInToTheBeamOutHashForHash) {
  replay("stage0_boss_replay.txt", {{"beam-in", 75, 70, 16},
                                    {"the door closes and the bar fills", 120, 100, 16},
                                    {"the fight", 300, 110, 16},
                                    {"the weapon won", 620, 120, 185}});
}

}  // namespace
