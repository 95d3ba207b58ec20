// The boss rooms whose door stays open still keep the player in: walking (or being knocked
// back) to the left end of the room stops at its edge, where leaving would start the boss
// again at full energy.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/dump_fields.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::dumpInt;
using testing_support::readText;
using testing_support::runProgram;
using testing_support::TempDir;

constexpr int kPlayerXField = 4;

TEST(OpenBossRooms, HoldingLeftStopsAtTheRoomsLeftEdge) {
  struct Room {
    int stage, map;
  };
  const Room rooms[] = {{8, 102}, {9, 113}, {11, 133}, {12, 144}, {13, 157}};
  // The last fortress stage's stand starts from a save that has opened every fortress stage.
  const std::string save = testing_support::replaySaveLine(std::string(VANTOR_SOURCE_DIR) +
                                                           "/tests/e2e/fortress/stand15.txt");
  ASSERT_FALSE(save.empty());
  for (const Room& r : rooms) {
    TempDir t;
    // The fight is on by frame 200; sixty frames of left cross the room twice over.
    std::ofstream(t.file("left.txt")) << "#vantor-input 1\n"
                                      << save << "\n200 pad left down\n260 pad left up\n";
    const std::string warp = std::to_string(r.stage) + ":" + std::to_string(r.map);
    auto run = runProgram({testing_support::gamePath(), "--headless", "--frames", "262", "--seed",
                           "1", "--save-dir", t.file("save"), "--warp", warp, "--input",
                           t.file("left.txt"), "--dump-state", t.file("state.json")});
    ASSERT_EQ(run.status, 0) << warp << ": " << run.err;
    const std::string state = readText(t.file("state.json"));
    EXPECT_EQ(dumpInt(state, "mapNo"), r.map) << warp << ": the player left the room";
    EXPECT_GE(testing_support::dumpItem(state, "player", kPlayerXField), -15) << warp;
  }
}

}  // namespace
