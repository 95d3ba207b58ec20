// The mine's relic (event item 208), reached in the committed replay: taking it beams the
// player out of the relic shaft and back into it with the event's progress bit set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/dump_fields.h"
#include "support/temp_dir.h"

namespace {

constexpr int kRelicShaft = 48;
constexpr int kRelicBit = 0x2000;
// The replay warps from a fresh save, so it plays game file A's unplayed progress.
constexpr int kRelicRunStart = 0x4021;

struct RelicMoment {
  const char* name;
  int frame;
  int gameState;
  int progressBits;
};

TEST(RelicReplay, TheRelicBeamsThePlayerOutAndBackWithItsBitSet) {
  const RelicMoment moments[] = {
      {"the relic taken: the beam-out", 280, 140, kRelicRunStart},
      {"back in the shaft, playing, the bit set", 360, 20, kRelicRunStart | kRelicBit},
  };
  std::vector<int> frames;
  for (const RelicMoment& m : moments) frames.push_back(m.frame);
  testing_support::TempDir t;
  const auto r = testing_support::verifyWithDumps(
      std::string(VANTOR_SOURCE_DIR) + "/tests/e2e/stages/relic48.txt", frames, t.path());
  ASSERT_EQ(r.run.status, 0) << r.run.err;
  for (std::size_t k = 0; k < frames.size(); ++k) {
    const RelicMoment& m = moments[k];
    const std::string& state = r.dumps[k];
    EXPECT_EQ(testing_support::dumpInt(state, "gameState"), m.gameState) << m.name;
    EXPECT_EQ(testing_support::dumpInt(state, "mapNo"), kRelicShaft) << m.name;
    EXPECT_EQ(testing_support::dumpInt(state, "progressBits"), m.progressBits) << m.name;
  }
}

}  // namespace
