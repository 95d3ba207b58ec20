#include <algorithm>

#include "world/objects/object_class.h"
#include "world/objects/placement_spawn.h"
#include "world/record/game_record.h"

namespace world {

void spawnPlacement(GameRecord& r, int i) {
  const Placement& p = r.placements.data()[i];
  const int slot = r.SeekObj(p.firstSlot);
  if (slot < 0) return;
  ObjectRecord& object = r.objects.data()[slot];
  object.x() = p.x;
  object.y() = p.y;
  object.motion() = p.type;
  object.step() = 0;
  object.placement() = i;
}

namespace {

// A wire that is gone no longer holds the weapon switch and the ladders shut, nor the
// player up.
void releaseWire(GameRecord& r) {
  r.wireObj = 0;
  r.wireActive = 0;
  r.wireState = 0;
  r.wireSubState = 0;
}

}  // namespace

int GameRecord::SeekObj(int start) {
  // The limit comes from the placement file and the start from a placement, so the search
  // also stops at the end of the table, never runs from past the limit (the original
  // searched on through memory), and never hands out the player's slot.
  const int end = std::min(objectLimit, kObjectSlots);
  for (int i = std::max(start, 1); i < end; ++i) {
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
  // The player's wire and balloons went with the rest.
  if (wireObj != 0 && wireObj != carriedObj) releaseWire(*this);
  for (int k = 0; k < kBalloons; ++k)
    if (balloonSlot[k] != 0) MarkBalloon(k, 0);
  const int placementsInUse = std::min(objectLimit, kPlacements);
  for (int i = 1; i < placementsInUse; ++i) {
    const Placement& p = placements.data()[i];
    if (p.map != mapNo) continue;
    if (!(p.x <= static_cast<long long>(scrollX) + 272 || (p.flags & 0x80) != 0)) continue;
    if (placementGone.data()[i] != 0) continue;
    if (i >= 722 && i < 730 && bossBeaten.data()[i - 722] == 1) continue;
    spawnPlacement(*this, i);
  }
}

int GameRecord::NewObjPut(int x, int y, int motion, int step, int start, int counter) {
  const int i = SeekObj(start);
  if (i < 0) return -1;
  ObjectRecord& object = objects.data()[i];
  object.motion() = motion;
  object.step() = step;
  object.x() = static_cast<std::int16_t>(x);
  object.y() = static_cast<std::int16_t>(y);
  object.counter() = counter;
  return i;
}

void GameRecord::DelObj(int i) {
  if (i <= 0) return;
  ObjectRecord& object = objects[i];
  const std::int32_t placement = object.placement();
  object.clear();
  object.placement() = placement;
  if (i == supportObj) {
    springObj = 0;
    supportObj = 0;
    rideObj = 0;
  }
  if (i == chargeObj) chargeObj = 0;
  if (i == wireObj) releaseWire(*this);
  // A balloon that drifted off the top or was cleared away makes room for the next one.
  for (int k = 0; k < kBalloons; ++k)
    if (balloonSlot[k] == i) MarkBalloon(k, 0);
}

void GameRecord::MarkBalloon(int k, int slot) {
  balloonSlot[k] = slot;
  scriptVars[kFirstBalloonVar + 2 * k] = slot != 0 ? 1 : 0;
}

void GameRecord::SwitchObjPtn(int i, int k) {
  ObjectRecord& object = objects[i];
  const std::int32_t reaction = object.field[k];
  if (reaction == 0) return;
  // A reaction field is a motion pack's to write: the motion wraps as the handset's did.
  object.motion() = wrap32(static_cast<long long>(reaction) - 1);
  object.step() = 0;
  object.stepTimer() = 0;
}

void GameRecord::Load_Enemy(int edgeX) {
  const int placementsInUse = std::min(objectLimit, kPlacements);
  for (int i = 1; i < placementsInUse; ++i) {
    const Placement& p = placements.data()[i];
    if (p.map != mapNo || p.x != edgeX || (p.flags & 0x80) != 0) continue;
    // A taken slot of the placement's own number holds the placement back.
    if (objects.data()[i].motion() != 0 || placementGone.data()[i] != 0) continue;
    spawnPlacement(*this, i);
  }
}

}  // namespace world
