#include <algorithm>

#include "world/game_record.h"

namespace world {

int GameRecord::SeekObj(int start) {
  if (start == 0) start = 1;
  // The limit comes from the placement file and the start from a placement, so the search
  // also stops at the end of the table and never runs from past the limit.
  const int end = std::min(objectLimit, kObjectSlots);
  for (int i = std::max(start, 0); i < end; ++i) {
    ObjectRecord& object = objects.data()[i];
    if (object.motion() == 0) {
      object.clear();
      return i;
    }
  }
  return -1;
}

void GameRecord::Load_Game() {
  ObjectRecord& player = objects.data()[0];
  const int limit = std::min(objectLimit, kObjectSlots);
  for (int i = 1; i < limit; ++i) {
    ObjectRecord& object = objects.data()[i];
    if (i == carriedObj) {
      object.x() = player.x() + 8;
      object.y() = player.y();
    } else {
      object.clear();
    }
  }
  const int placementsInUse = std::min(objectLimit, kPlacements);
  for (int i = 1; i < placementsInUse; ++i) {
    const Placement& p = placements.data()[i];
    if (p.map != mapNo) continue;
    if (!(p.x <= static_cast<long long>(scrollX) + 272 || (p.flags & 0x80) != 0)) continue;
    if (placementGone.data()[i] != 0) continue;
    if (i >= 722 && i < 730 && bossBeaten.data()[i - 722] == 1) continue;
    const int slot = SeekObj(p.firstSlot);
    if (slot < 0) continue;
    ObjectRecord& object = objects.data()[slot];
    object.x() = p.x;
    object.y() = p.y;
    object.motion() = p.type;
    object.step() = 0;
    object.placement() = i;
  }
}

}  // namespace world
