// The committed runs of the second fortress map's stages: each replays hash for hash from
// the stage's first map, and ends on the stage select with the stage's progress bit set
// and the next stage of the map opened, all with the buster alone.
#include <gtest/gtest.h>

#include <string>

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
  const SecondFortressRun runs[] = {{"stage12", 1 << 19, 13}, {"stage13", 1 << 20, 14}};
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

}  // namespace
