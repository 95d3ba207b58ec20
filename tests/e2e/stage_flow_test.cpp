/*
 * Replays one committed run of the game and holds its state dumps against a table of expected
 * values. The table's frames go to the replay helper, which hands back one dump for each, and
 * every dump is then checked field by field. The rows follow one loop of play, from the stage
 * select through a loss and a continue to game over and back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/dump_fields.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

const std::string kStageFlow = std::string(VANTOR_SOURCE_DIR) + "/tests/e2e/stage_flow_replay.txt";

// The count of lives passes through zero before the game ends: 1 after the first loss, -1 after
// the third.
struct Checkpoint {
  const char* name;
  int frame;
  int gameState;
  int prevState;
  int mapNo;
  int lives;
};

// The replay's own moments: where each screen of the loop stands, by the game record.
constexpr Checkpoint kCheckpoints[] = {
    {"stage select", 155, 50, 5, 0, 2},
    {"boss introduction", 200, 60, 50, 184, 2},
    {"play on the stage's first map", 300, 20, 70, 44, 2},
    {"first loss: the continue screen", 745, 210, 20, 195, 1},
    {"continue: back on the map of the loss", 770, 70, 210, 44, 1},
    {"third loss: game over", 1760, 210, 20, 195, -1},
    {"game over: the stage select with two lives", 1800, 50, 210, 0, 2},
};

TEST(StageFlow, TitleToPlayToContinueToGameOverReplaysHashForHash) {
  TempDir t;
  std::vector<int> frames;
  // Table order is kept here, because dump k is later read against row k.
  for (const Checkpoint& c : kCheckpoints) frames.push_back(c.frame);
  const auto r = testing_support::verifyWithDumps(kStageFlow, frames, t.path());
  ASSERT_EQ(r.run.status, 0) << r.run.err;
  for (std::size_t k = 0; k < std::size(kCheckpoints); ++k) {
    const Checkpoint& c = kCheckpoints[k];
    const std::string& state = r.dumps[k];
    EXPECT_EQ(testing_support::dumpInt(state, "frame"), c.frame) << c.name;
    EXPECT_EQ(testing_support::dumpInt(state, "gameState"), c.gameState) << c.name;
    EXPECT_EQ(testing_support::dumpInt(state, "prevState"), c.prevState) << c.name;
    EXPECT_EQ(testing_support::dumpInt(state, "mapNo"), c.mapNo) << c.name;
    EXPECT_EQ(testing_support::dumpInt(state, "lives"), c.lives) << c.name;
  }
}

}  // namespace
