#pragma once
// The game's twenty achievements: which event unlocks which index, and the identifiers
// (from the data pack) the host is told about.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/achievement_list.h"

namespace kelp_lib {

// The list in the data pack holds exactly this many.
using host::kAchievementCount;
// File B's achievements follow file A's nine.
inline constexpr int kFileBAchievementOffset = 9;
inline constexpr int kStageAchievement[8] = {4, 6, 7, 3, 0, 1, 2, 5};
inline constexpr int kStageProgressBit[8] = {10, 1, 3, 8, 2, 4, 6, 12};
inline constexpr int kEndingAchievementA = 8;
inline constexpr int kEndingAchievementB = 17;
inline constexpr std::uint32_t kEndingFlagA = 0x1;
inline constexpr std::uint32_t kEndingFlagB = 0x10;
inline constexpr std::uint32_t kEventProgress1 = 0x800;   // achievement 19
inline constexpr std::uint32_t kEventProgress2 = 0x2000;  // achievement 18

// The achievement for clearing `stage` in `gameFile` (1 is file B), or -1: stages above 7
// have none, and neither has a stage whose progress bit `progressBefore` already holds.
int stageClearAchievement(int stage, int gameFile, std::uint32_t progressBefore);
// 19 for the 0x800 event bit, 18 for 0x2000, else -1.
int progressEventAchievement(std::uint32_t bit);
int endingAchievement(int gameFile);
std::uint32_t endingFlag(int gameFile);
// Every achievement earned by two files' progress words and the ending word, in index
// order: what the title reports again once a run.
std::vector<int> earnedAchievements(std::uint32_t fileAProgress, std::uint32_t fileBProgress,
                                    std::uint32_t endingWord);

// The identifiers, read from the data pack on first use (or by loadAchievementIds at
// start-up). "" for an index outside 0..19 or when the list could not be read.
bool loadAchievementIds();
std::string achievementId(int index);
// Tells the host achievement `index` is unlocked; nothing for an index without an id.
void reportAchievement(int index);

}  // namespace kelp_lib
