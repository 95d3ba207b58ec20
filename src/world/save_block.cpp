/*
 * Copies a full-size save into the record's block or resets to defaults, and moves pending scores
 * and records out of the block.
 */
#include <algorithm>

#include "world/game_record.h"

namespace world {

bool GameRecord::acceptSave(const std::vector<std::uint8_t>& file) {
  if (file.size() == kSaveBytes) {
    std::copy(file.begin(), file.end(), saveArea.begin());
    return true;
  }
  saveDefaults();
  volumeLevel = 3;
  vibrationOff = 0;
  records.fill(0);
  return false;
}

bool GameRecord::takePendingScores() {
  bool changed = false;
  const std::int32_t second = get(32);
  if (second > 0) {
    hiscore2(second);
    set(32, 0);
    changed = true;
  }
  const std::int32_t first = get(12);
  if (first > 0) {
    hiscore(first);
    set(12, 0);
    changed = true;
  }
  return changed;
}

void GameRecord::loadRecordsTable() {
  // Place 1 comes from byte 36 and place 5 from byte 52; element 0 is left alone.
  for (int place = 1; place <= 5; ++place) records.data()[place] = get(36 + 4 * (place - 1));
}

}  // namespace world
