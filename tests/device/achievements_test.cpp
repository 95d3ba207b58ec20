/*
 * Checks which achievement index a cleared stage, a progress event or an ending gives, and that
 * the list rebuilt from saved progress bits names the same ones. The index is -1 where nothing is
 * to be reported.
 */
#include "device/achievements.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace kelp_lib;

TEST(AchievementTable, StageClearsFollowTheStageListWithFileBNineOn) {
  struct Case {
    int stage;
    int gameFile;
    std::uint32_t before;
    int index;
  };
  // Game file 1 gives the index of file 0 plus 9: stage 0 is 4 or 13. A stage whose bit is already
  // set in before gives -1, as stage 4 does with bit 2, while the same bit does not hold back
  // stage 0. Stages outside 0 to 7 give -1.
  const Case cases[] = {
      {4, 0, 0, 0},  {0, 1, 0, 13},  {0, 0, 0, 4},        {1, 0, 0, 6},         {2, 0, 0, 7},
      {3, 0, 0, 3},  {5, 0, 0, 1},   {6, 0, 0, 2},        {7, 0, 0, 5},         {7, 1, 0, 14},
      {4, 1, 0, 9},  {2, 2, 0, 7},   {4, 0, 1u << 2, -1}, {0, 1, 1u << 10, -1}, {0, 0, 1u << 2, 4},
      {8, 0, 0, -1}, {-1, 0, 0, -1}, {16, 1, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " file " << c.gameFile);
    EXPECT_EQ(stageClearAchievement(c.stage, c.gameFile, c.before), c.index);
  }
}

TEST(AchievementTable, EventsAndEndings) {
  EXPECT_EQ(progressEventAchievement(0x800), 19);
  EXPECT_EQ(progressEventAchievement(0x2000), 18);
  EXPECT_EQ(progressEventAchievement(0x1000), -1);
  EXPECT_EQ(endingAchievement(0), 8);
  EXPECT_EQ(endingAchievement(1), 17);
  EXPECT_EQ(endingFlag(0), 0x1u);
  EXPECT_EQ(endingFlag(1), 0x10u);
}

TEST(AchievementTable, TheTitlesReReportMatchesWhatPlayUnlocked) {
  // Clearing each stage in each file sets its bit; the re-report must name the same index.
  for (int file = 0; file < 2; ++file) {
    for (int stage = 0; stage < 8; ++stage) {
      SCOPED_TRACE(testing::Message() << "stage " << stage << " file " << file);
      int index = stageClearAchievement(stage, file, 0);
      std::uint32_t progress = 1u << kStageProgressBit[stage];
      std::vector<int> earned =
          file == 0 ? earnedAchievements(progress, 0, 0) : earnedAchievements(0, progress, 0);
      EXPECT_EQ(earned, std::vector<int>{index});
    }
  }
  EXPECT_EQ(earnedAchievements(0x800, 0, 0), std::vector<int>{19});
  EXPECT_EQ(earnedAchievements(0, 0x2000, 0), std::vector<int>{18});
  EXPECT_EQ(earnedAchievements(0, 0, 0x11), (std::vector<int>{8, 17}));
  // None of these bits belongs to a stage, an event or an ending, so they must add nothing.
  EXPECT_TRUE(earnedAchievements(0x1 | 0x20 | 0x80 | 0x200 | 0x4000, 0x1, 0x2).empty());
  std::vector<int> all = earnedAchievements(0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF);
  // 8 stages in 2 files make 16, and 2 events and 2 endings bring it to 20. The event bits are set
  // in both files' words here, yet each event is listed once.
  EXPECT_EQ(all.size(), 20u);
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
}

}  // namespace
