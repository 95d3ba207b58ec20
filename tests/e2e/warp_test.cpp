// --warp: refused stages say why; a good one starts the stage in its beam-in, and a
// recording made with it replays in the same stage.
#include <gtest/gtest.h>

#include <string>

#include "support/dump_fields.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::readText;
using testing_support::runProgram;
using testing_support::TempDir;

// Each row is refused for a different cause: a stage number out of range, a stage that needs its
// map named, and a map number out of range.
TEST(Warp, AStageOrMapThatIsNotThereIsRefusedWithItsReason) {
  TempDir t;
  struct Row {
    const char* value;
    const char* reason;
  };
  const Row rows[] = {{"17", "stage 17 is not a stage"},
                      {"16", "stage 16 has no first map; give one as 16:MAP"},
                      {"3:196", "map 196 is not a map"}};
  for (const Row& row : rows) {
    auto r = runProgram({testing_support::gamePath(), "--headless", "--frames", "1", "--save-dir",
                         t.file("save"), "--warp", row.value});
    EXPECT_EQ(r.status, 2) << row.value;
    // The reason may stand anywhere in the error output, so other text around it does not matter.
    EXPECT_NE(r.err.find(row.reason), std::string::npos) << r.err;
  }
}

// Map 36 is not the first map of stage 2, which starts at 35, so the check on mapNo shows that the
// part after the colon is obeyed.
TEST(Warp, StartsTheStageOnItsMapOnceLoadingIsDoneAndARecordingKeepsIt) {
  TempDir t;
  auto r = runProgram({testing_support::gamePath(), "--headless", "--frames", "120", "--seed", "1",
                       "--save-dir", t.file("save"), "--warp", "2:36", "--record",
                       t.file("rec.txt"), "--dump-state", t.file("state.json")});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string state = readText(t.file("state.json"));
  EXPECT_EQ(testing_support::dumpInt(state, "stage"), 2);
  EXPECT_EQ(testing_support::dumpInt(state, "mapNo"), 36);
  EXPECT_NE(testing_support::dumpInt(state, "gameState"), 5) << "play, not the title";
  const std::string recording = readText(t.file("rec.txt"));
  EXPECT_NE(recording.find("#setting warp 2:36"), std::string::npos) << recording;

  // No --warp is given here, so the stage has to come from the recording's setting line. The
  // separate save directory keeps what the first run saved out of the replay.
  auto replay = runProgram({testing_support::gamePath(), "--headless", "--save-dir",
                            t.file("save2"), "--input", t.file("rec.txt"), "--verify"});
  EXPECT_EQ(replay.status, 0) << replay.err;
}

}  // namespace
