// Which stages a game file's progress lets the stage select start (what --warp obeys): the
// boss stages always, each fortress stage once its map is open and the path reaches it.
#include <gtest/gtest.h>

#include <string>

#include "world/play/play_numbers.h"

namespace {

constexpr std::uint32_t kUnplayed = 0x4021;
constexpr std::uint32_t kAllBosses = 0x57FF;
constexpr std::uint32_t kFirstMapDone = 0x7D7FF;

TEST(StageOpen, AFortressStageWaitsForWhatOpensItAndSaysWhat) {
  struct Row {
    int stage;
    std::uint32_t progress;
    const char* why;  // "" when the stage opens
  };
  const Row rows[] = {
      {0, kUnplayed, ""},
      {7, kUnplayed, ""},
      {8, kAllBosses & ~0x1000u, "stage 8 opens once the eight bosses are beaten"},
      {8, kAllBosses, ""},
      {9, kAllBosses, "stage 9 opens once stage 8 is cleared"},
      {9, kAllBosses | 1 << 15, ""},
      {11, kAllBosses | 3 << 15, "stage 11 opens once stage 10 is cleared"},
      {11, kAllBosses | 7 << 15, ""},
      {12, kAllBosses | 7 << 15, "stage 12 opens once stages 8 to 11 are cleared"},
      {12, kFirstMapDone, ""},
      {13, kFirstMapDone, "stage 13 opens once stage 12 is cleared"},
      {13, kFirstMapDone | 1 << 19, ""},
      {15, kFirstMapDone | 3 << 19, "stage 15 opens once stage 14 is cleared"},
      {15, kFirstMapDone | 7 << 19, ""},
      {15, kUnplayed, "stage 15 opens once the eight bosses are beaten"},
      // Past the fortress maps: nothing the stage select offers, so nothing to wait for.
      {16, kUnplayed, ""},
  };
  for (const Row& row : rows) {
    std::string why;
    const bool open = world::play::stageOpen(row.stage, row.progress, why);
    EXPECT_EQ(open, *row.why == '\0') << row.stage << " " << std::hex << row.progress;
    EXPECT_EQ(why, row.why) << row.stage << " " << std::hex << row.progress;
  }
}

}  // namespace
