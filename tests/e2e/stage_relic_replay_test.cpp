// The relic of stage 1, taken in the built pack by a committed replay: off the main path on
// map 23, it ends the map with a beam-out and brings the player back onto the same map
// with the event's progress bit set.
#include <gtest/gtest.h>

#include <string>

#include "support/dump_fields.h"
#include "support/temp_dir.h"

namespace {

constexpr int kEventProgress1 = 0x800;

TEST(StageRelicReplay, TheRelicOverTheFarBasinBeamsThePlayerOutAndBack) {
  constexpr int kJustTaken = 890;
  constexpr int kBackOnTheMap = 1000;
  testing_support::TempDir t;
  const auto r = testing_support::verifyWithDumps(
      std::string(VANTOR_SOURCE_DIR) + "/tests/e2e/stages/relic1.txt", {kJustTaken, kBackOnTheMap},
      t.path());
  ASSERT_EQ(r.run.status, 0) << r.run.err;
  const std::string& taken = r.dumps[0];
  const std::string& back = r.dumps[1];
  EXPECT_EQ(testing_support::dumpInt(taken, "gameState"), 140) << "the beam-out";
  EXPECT_EQ(testing_support::dumpInt(taken, "progressBits") & kEventProgress1, 0);
  EXPECT_EQ(testing_support::dumpInt(back, "gameState"), 20);
  EXPECT_EQ(testing_support::dumpInt(back, "mapNo"), 23);
  EXPECT_EQ(testing_support::dumpInt(back, "progressBits") & kEventProgress1, kEventProgress1);
}

}  // namespace
