/*
 * Carries live play over to changed map data. Old placements are paired with new ones by content,
 * and the objects and gone marks that refer to them by number are renumbered. The player is then
 * tested against the new map and the scroll settled. Spawning the new placements comes last,
 * because its distance rule reads that scroll.
 */
#include "world/reload/map_rebuild.h"

#include <algorithm>

#include "world/map/map_view.h"
#include "world/map/tile_attributes.h"
#include "world/objects/placement_spawn.h"

namespace world {

namespace {

// Placements 722 to 729 are the eight bosses' own, held back once their boss is beaten.
constexpr int kFirstBossPlacement = 722;
constexpr int kPlayerWidth = 16;
// The player's body covers the two tile rows above its feet.
constexpr int kBodyHeight = 2 * tile::kSize;
// An object this far past the map's sides is off it (objects walk in from just outside).
constexpr int kObjectMargin = 2 * tile::kSize;

bool samePlacement(const Placement& a, const Placement& b) {
  return a.map == b.map && a.x == b.x && a.y == b.y && a.type == b.type && a.flags == b.flags &&
         a.firstSlot == b.firstSlot;
}

int placementsInUse(const GameRecord& r) { return std::clamp(r.objectLimit, 0, kPlacements); }

// World x 0 falls in column 1, so a map 16 columns wide ends 15 tiles to the right.
int mapRight(const GameRecord& r) { return (r.mapWidth - 1) * tile::kSize; }
int mapBottom(const GameRecord& r) { return (r.mapHeight - tile::kTopRow) * tile::kSize; }

}  // namespace

std::vector<int> remapPlacements(GameRecord& r, const std::vector<Placement>& before,
                                 const std::vector<std::uint8_t>& goneBefore) {
  const int now = placementsInUse(r);
  // newIndex[i]: where old placement i went, 0 when it is no longer there.
  std::vector<int> newIndex(before.size(), 0);
  std::vector<bool> claimed(std::size_t(std::max(now, 0)), false);
  // Entry 0 is skipped since 0 means no placement. Equal entries pair off in order: with two alike
  // before and one now, the first takes it and the second counts as gone.
  for (std::size_t i = 1; i < before.size(); ++i) {
    for (int j = 1; j < now; ++j) {
      if (claimed[std::size_t(j)] || !samePlacement(before[i], r.placements.data()[j])) continue;
      claimed[std::size_t(j)] = true;
      newIndex[i] = j;
      break;
    }
  }
  // Marks are indexed by placement number, so all are cleared before the old ones are copied to
  // their new places.
  r.placementGone.fill(0);
  for (std::size_t i = 1; i < before.size() && i < goneBefore.size(); ++i) {
    if (newIndex[i] != 0) r.placementGone.data()[newIndex[i]] = goneBefore[i];
  }
  for (int s = 1; s < kObjectSlots; ++s) {
    ObjectRecord& o = r.objects.data()[s];
    const std::int32_t p = o.placement();
    if (p <= 0 || std::size_t(p) >= before.size()) continue;
    if (newIndex[std::size_t(p)] != 0) {
      o.placement() = newIndex[std::size_t(p)];
    } else if (o.alive()) {
      r.DelObj(s);
      o.placement() = 0;
    } else {
      // A dead slot drops its link too, or the old number would point at whatever placement holds
      // it now.
      o.placement() = 0;
    }
  }
  std::vector<int> fresh;
  for (int j = 1; j < now; ++j) {
    if (!claimed[std::size_t(j)] && r.placements.data()[j].map == r.mapNo) fresh.push_back(j);
  }
  return fresh;
}

bool playerFits(const GameRecord& r) {
  const ObjectRecord& player = r.objects.data()[0];
  const int x = player.at(kFieldX);
  const int y = player.at(kFieldY);
  // The air above the map is free: the player jumps and beams in through it.
  if (x < 0 || x + kPlayerWidth > mapRight(r) || y > mapBottom(r)) return false;
  // A body standing between tile rows reaches into three of them, hence three heights. The points
  // lie just inside the sides, so touching a wall is no overlap.
  for (int dy : {1, kBodyHeight / 2 + 1, kBodyHeight - 1}) {
    for (int dx : {1, kPlayerWidth - 2}) {
      if (blocksWalking(r, attrAtPoint(r, x + dx, y - dy))) return false;
    }
  }
  return true;
}

bool settlePlayerAndScroll(GameRecord& r) {
  ObjectRecord& player = r.objects.data()[0];
  const bool moved = !playerFits(r);
  int scroll = r.scrollX;
  if (moved) {
    player.x() = r.startX;
    player.y() = r.startY;
    scroll = player.x() - kCameraLead;
  }
  // The low bit is cleared after the clamp, so the scroll is even and stays within the limit: 37
  // becomes 36.
  r.scrollX = std::clamp(scroll, 0, maxScrollX(r)) & ~1;
  r.scrollDelta = 0;
  for (int s = 1; s < kObjectSlots; ++s) {
    ObjectRecord& o = r.objects.data()[s];
    if (!o.alive()) continue;
    const int x = o.at(kFieldX);
    const int y = o.at(kFieldY);
    if (x < -kObjectMargin || x > mapRight(r) + kObjectMargin || y > mapBottom(r) + kObjectMargin) {
      r.DelObj(s);
    }
  }
  return moved;
}

void spawnIfDue(GameRecord& r, int i) {
  if (i <= 0 || i >= placementsInUse(r)) return;
  const Placement& p = r.placements.data()[i];
  if (p.map != r.mapNo || r.placementGone.data()[i] != 0) return;
  // Bit 0x80 lets a placement in at any distance.
  if (!(p.x <= static_cast<long long>(r.scrollX) + kRingWidth || (p.flags & 0x80) != 0)) return;
  // Placement 724 gives 2, so it stays out once bossBeaten[2] is 1.
  const int boss = i - kFirstBossPlacement;
  if (boss >= 0 && boss < 8 && r.bossBeaten.data()[boss] == 1) return;
  spawnPlacement(r, i);
}

}  // namespace world
