// --warp: refused stages say why; a good one starts the stage in its beam-in from game file
// A's saved progress, adds only the stage's own bit to that save, and a recording made with
// it replays in the same stage.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/dump_fields.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::readText;
using testing_support::runProgram;
using testing_support::TempDir;

// A refused value ends the run with status 2, before the one frame asked for could end it with 0.
// The rows cover a stage number out of range, a stage that needs its map spelled out, and a good
// stage with a bad map.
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
    EXPECT_NE(r.err.find(row.reason), std::string::npos) << r.err;
  }
}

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

  // The replay gets no --warp and a save folder of its own, so the stage can come only from the
  // recording's setting line, not from what the first run left in its save.
  auto replay = runProgram({testing_support::gamePath(), "--headless", "--save-dir",
                            t.file("save2"), "--input", t.file("rec.txt"), "--verify"});
  EXPECT_EQ(replay.status, 0) << replay.err;
}

// A save block: the fresh defaults with game file A's and B's progress and tanks set.
std::string saveBlock(std::uint32_t progressA, int tanksA, std::uint32_t progressB) {
  // Zero-filled, so every word not put below reads as 0; the last one put, at 136, ends well
  // inside the 150 bytes.
  std::string block(150, '\0');
  auto put = [&block](int at, std::uint32_t v) {
    // Words are stored high byte first: 0x57FF put at 16 becomes 00 00 57 FF in bytes 16 to 19.
    // savedWord reads them back in the same order.
    for (int i = 0; i < 4; ++i) block[at + i] = char(v >> (24 - 8 * i) & 0xFF);
  };
  // File B's progress comes first in the block, at 0, and file A's at 16; the tests below read
  // both by these offsets.
  put(0, progressB);
  put(8, 2);
  put(16, progressA);
  put(20, std::uint32_t(tanksA));
  put(24, 3);
  const std::uint32_t keys[9] = {17, 0, 1, 2, 3, 10, 13, 16, 0};
  for (int i = 0; i < 9; ++i) put(84 + 4 * i, keys[i]);
  put(132, 1);
  put(136, 1);
  return block;
}

std::uint32_t savedWord(const std::string& block, int at) {
  std::uint32_t v = 0;
  // The cast matters where char is signed: a byte of 0xFF would widen to -1 and set all the higher
  // bits of the word.
  for (int i = 0; i < 4; ++i) v = v << 8 | std::uint8_t(block[at + i]);
  return v;
}

// The committed run of stage 0's boss, its events alone, so that it plays on the save given.
std::string bossFightEvents() {
  std::istringstream in(
      readText(std::string(VANTOR_SOURCE_DIR) + "/tests/e2e/stage0_boss_replay.txt"));
  std::string events = "#seed 1\n";
  for (std::string line; std::getline(in, line);) {
    // Only lines that begin with a digit are kept, so the replay's own # lines are dropped and the
    // seed line above is the only one the game sees.
    if (!line.empty() && line[0] >= '0' && line[0] <= '9') events += line + "\n";
  }
  return events;
}

TEST(Warp, AStageClearedFromAWarpOnlyAddsItsBitToGameFileA) {
  TempDir t;
  // This comes to 0x53FF, so 0x57FF in the save afterwards means that 0x400 was added and no other
  // bit changed.
  constexpr std::uint32_t kSevenBosses = 0x57FF & ~0x400u;  // all but stage 0's
  // Unlike file A's value before or after the fight, so progress written to the wrong file would
  // show.
  constexpr std::uint32_t kFileB = 0x4123;
  t.write("save/scratchpad", saveBlock(kSevenBosses, 3, kFileB));
  t.write("boss.txt", bossFightEvents());
  auto r = runProgram({testing_support::gamePath(), "--headless", "--frames", "740", "--save-dir",
                       t.file("save"), "--warp", "0:16", "--input", t.file("boss.txt")});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string saved = readText(t.file("save/scratchpad"));
  // An assertion that stops the test, because savedWord indexes the block without checking its
  // length.
  ASSERT_EQ(saved.size(), 150u);
  EXPECT_EQ(savedWord(saved, 16), 0x57FFu) << "stage 0's bit added to the seven bosses";
  EXPECT_EQ(savedWord(saved, 20), 3u) << "file A's tanks";
  EXPECT_EQ(savedWord(saved, 0), kFileB) << "file B untouched";
}

// The value itself is well formed and only the save rules it out, so unlike the refusals above the
// run goes on for its 200 frames and ends with status 0.
TEST(Warp, AFortressStageNotYetOpenSaysWhyAndTheGameStaysAtTheTitle) {
  TempDir t;
  const std::string block = saveBlock(0x57FF, 0, 0x4021);
  t.write("save/scratchpad", block);
  auto r = runProgram({testing_support::gamePath(), "--headless", "--frames", "200", "--save-dir",
                       t.file("save"), "--warp", "9", "--dump-state", t.file("state.json")});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("vantor: cannot warp: stage 9 opens once stage 8 is cleared in game file "
                       "A; the game stays at the title\n"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(testing_support::dumpInt(readText(t.file("state.json")), "gameState"), 5);
  // A refused warp must leave file A's progress as it was written.
  EXPECT_EQ(savedWord(readText(t.file("save/scratchpad")), 16), 0x57FFu);
}

}  // namespace
