/*
 * Takes a save file into the record, or defaults when its size is wrong, and hands the block's
 * pending scores and records table 1 on to the live record.
 */
#include <algorithm>

#include "world/record/game_record.h"
#include "world/record/save_layout.h"

namespace world {

bool GameRecord::acceptSave(const std::vector<std::uint8_t>& file) {
  if (file.size() == kSaveBytes) {
    std::copy(file.begin(), file.end(), saveArea.begin());
    return true;
  }
  saveDefaults();
  volumeLevel = save::kDefaultVolumeLevel;
  vibrationOff = 0;
  records.fill(0);
  return false;
}

bool GameRecord::takePendingScores() {
  bool changed = false;
  const std::int32_t second = get(save::kPendingScore2);
  // Zero and negative words hold no score; a filed one is zeroed so the next call skips it.
  if (second > 0) {
    hiscore2(second);
    set(save::kPendingScore2, 0);
    changed = true;
  }
  const std::int32_t first = get(save::kPendingScore);
  if (first > 0) {
    hiscore(first);
    set(save::kPendingScore, 0);
    changed = true;
  }
  return changed;
}

void GameRecord::loadRecordsTable() {
  for (int place = 1; place <= 5; ++place) records.data()[place] = get(save::recordPlace(place));
}

}  // namespace world
