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

using testing_support::TempDir;

struct Moment {
  const char* name;
  int frame;
  int gameState;
  int mapNo;
};

void replay(const std::string& file, const std::vector<Moment>& moments) {
  TempDir t;
  std::vector<int> frames;
  for (const Moment& m : moments) frames.push_back(m.frame);
  const auto r = testing_support::verifyWithDumps(
      std::string(VANTOR_SOURCE_DIR) + "/tests/e2e/" + file, frames, t.path());
  ASSERT_EQ(r.run.status, 0) << r.run.err;
  for (std::size_t k = 0; k < moments.size(); ++k) {
    const Moment& m = moments[k];
    const std::string& state = r.dumps[k];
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
