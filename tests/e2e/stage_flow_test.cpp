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

const std::string kStageFlow = std::string(VANTOR_SOURCE_DIR) + "/tests/e2e/stage_flow_replay.txt";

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
  std::vector<std::string> args = {testing_support::gamePath(),
                                   "--headless",
                                   "--save-dir",
                                   t.file("save"),
                                   "--input",
                                   kStageFlow,
                                   "--verify"};
  for (const Checkpoint& c : kCheckpoints) {
    args.push_back("--dump-state");
    args.push_back(t.file(std::to_string(c.frame) + ".json@" + std::to_string(c.frame)));
  }
  auto r = runProgram(args);
  ASSERT_EQ(r.status, 0) << r.err;
  for (const Checkpoint& c : kCheckpoints) {
    const std::string state = readText(t.file(std::to_string(c.frame) + ".json"));
    EXPECT_EQ(testing_support::dumpInt(state, "frame"), c.frame) << c.name;
    EXPECT_EQ(testing_support::dumpInt(state, "gameState"), c.gameState) << c.name;
    EXPECT_EQ(testing_support::dumpInt(state, "prevState"), c.prevState) << c.name;
    EXPECT_EQ(testing_support::dumpInt(state, "mapNo"), c.mapNo) << c.name;
    EXPECT_EQ(testing_support::dumpInt(state, "lives"), c.lives) << c.name;
  }
}

}  // namespace
