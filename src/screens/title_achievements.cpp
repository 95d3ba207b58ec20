#include <chrono>
#include <thread>

#include "device/achievements.h"
#include "device/google_play_games_manager.h"
#include "screens/title.h"

namespace {

struct EarnedBy {
  int bit;
  int fileA;
  int fileB;
};

// A progress bit and the achievement it earns in each file.
constexpr EarnedBy kProgressAchievements[] = {
    {10, 4, 13}, {1, 6, 15}, {3, 7, 16},  {8, 3, 12},   {2, 0, 9},
    {4, 1, 10},  {6, 2, 11}, {12, 5, 14}, {11, 19, 19}, {13, 18, 18},
};

bool hasBit(std::uint32_t word, int bit) { return ((word >> bit) & 1u) != 0; }

}  // namespace

namespace screens {

std::vector<int> achievementsToReport(const SavedProgress& progress) {
  std::vector<int> out;
  for (const EarnedBy& e : kProgressAchievements)
    if (hasBit(progress.fileA, e.bit)) out.push_back(e.fileA);
  for (const EarnedBy& e : kProgressAchievements)
    if (hasBit(progress.fileB, e.bit)) out.push_back(e.fileB);
  if (hasBit(progress.endings, 0)) out.push_back(kelp_lib::kEndingAchievementA);
  if (hasBit(progress.endings, 4)) out.push_back(kelp_lib::kEndingAchievementB);
  return out;
}

void startAchievementResync(const SavedProgress& progress) {
  // The pause gives the sign-in started at the logo time to finish.
  std::thread([progress] {
    std::this_thread::sleep_for(std::chrono::seconds(5));
    if (kelp_lib::GooglePlayGamesManager::isSignInConnect() != 2) return;
    for (int index : achievementsToReport(progress)) kelp_lib::reportAchievement(index);
  }).detach();
}

}  // namespace screens
