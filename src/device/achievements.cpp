/*
 * Turns progress words into achievement indexes, and indexes into the identifiers reported to the
 * host. The rule functions depend only on their arguments and the constant tables. The identifiers
 * sit in one shared table, guarded by its mutex and filled from the data pack on demand.
 */
#include "device/achievements.h"

#include <array>
#include <mutex>

#include "device/google_play_games_manager.h"
#include "platform/engine/files.h"
#include "platform/host/achievement_list.h"

namespace kelp_lib {

namespace {

struct IdTable {
  std::mutex mutex;
  bool loaded = false;
  std::array<std::string, kAchievementCount> ids;
};

IdTable& table() {
  static IdTable t;
  return t;
}

// The caller must hold the mutex. A failed read or parse leaves loaded false, so the next
// achievementId call tries again.
bool loadLocked(IdTable& t) {
  std::optional<engine::Bytes> bytes =
      engine::FileUtils::instance().getDataFromFile(host::kAchievementListFile);
  if (!bytes) return false;
  std::vector<host::Achievement> list;
  std::string error;
  if (!host::parseAchievementList(std::string(bytes->begin(), bytes->end()), list, error)) {
    return false;
  }
  for (int i = 0; i < kAchievementCount; ++i) t.ids[i] = list[i].id;
  t.loaded = true;
  return true;
}

bool bit(std::uint32_t word, int n) { return (word >> n & 1u) != 0; }

}  // namespace

// The range test comes first because both tables have eight entries. Pass the progress word from
// before the clear is recorded, or the answer is -1. Stage 0 with bit 10 clear gives 4 in file A
// and 4 + 9 = 13 in file B.
int stageClearAchievement(int stage, int gameFile, std::uint32_t progressBefore) {
  if (stage < 0 || stage > 7 || bit(progressBefore, kStageProgressBit[stage])) return -1;
  return kStageAchievement[stage] + (gameFile == 1 ? kFileBAchievementOffset : 0);
}

int progressEventAchievement(std::uint32_t eventBit) {
  if (eventBit == kEventProgress1) return 19;
  if (eventBit == kEventProgress2) return 18;
  return -1;
}

int endingAchievement(int gameFile) {
  return gameFile == 1 ? kEndingAchievementB : kEndingAchievementA;
}

std::uint32_t endingFlag(int gameFile) { return gameFile == 1 ? kEndingFlagB : kEndingFlagA; }

std::vector<int> earnedAchievements(std::uint32_t fileAProgress, std::uint32_t fileBProgress,
                                    std::uint32_t endingWord) {
  // Stages fill 0 to 7 and 9 to 16, endings 8 and 17, events 18 and 19.
  bool earned[kAchievementCount] = {};
  for (int stage = 0; stage < 8; ++stage) {
    int index = kStageAchievement[stage];
    earned[index] = bit(fileAProgress, kStageProgressBit[stage]);
    earned[index + kFileBAchievementOffset] = bit(fileBProgress, kStageProgressBit[stage]);
  }
  earned[kEndingAchievementA] = (endingWord & kEndingFlagA) != 0;
  earned[kEndingAchievementB] = (endingWord & kEndingFlagB) != 0;
  // The event achievements are shared, so either file's bit is enough.
  earned[18] = ((fileAProgress | fileBProgress) & kEventProgress2) != 0;
  earned[19] = ((fileAProgress | fileBProgress) & kEventProgress1) != 0;
  std::vector<int> out;
  for (int i = 0; i < kAchievementCount; ++i) {
    if (earned[i]) out.push_back(i);
  }
  return out;
}

bool loadAchievementIds() {
  IdTable& t = table();
  std::lock_guard<std::mutex> lock(t.mutex);
  return loadLocked(t);
}

std::string achievementId(int index) {
  IdTable& t = table();
  std::lock_guard<std::mutex> lock(t.mutex);
  if (!t.loaded) loadLocked(t);
  return index >= 0 && index < kAchievementCount ? t.ids[index] : std::string();
}

void reportAchievement(int index) {
  // The id is a copy and the lock is already released, so the host call does not hold up other
  // threads.
  std::string id = achievementId(index);
  if (!id.empty()) GooglePlayGamesManager::GooglePlayGamesShowAchievementUnlock(id);
}

}  // namespace kelp_lib
