#pragma once
// The camera over the map: the scroll range, the ring of three pre-drawn layers the visible
// columns live in, and where a world position lands on the screen.
#include <algorithm>

#include "world/map/tile_attributes.h"
#include "world/record/game_record.h"

namespace world {

// The layer pictures: 17 tile columns, so the 15 visible columns plus the half columns at
// each side are always drawn.
inline constexpr int kRingWidth = 272;
inline constexpr int kRingColumns = kRingWidth / tile::kSize;
inline constexpr int kMapLayers = 3;
inline constexpr int kFirstLayerSlot = 51;
inline constexpr int kScreenRows = 15;
// Screen x of world x is x - scrollX - 8: the ring starts half a tile left of the screen.
inline constexpr int kScreenLeftMargin = 8;
// The columns a map has beyond what one screen shows.
inline constexpr int kScreenColumns = 18;
inline constexpr int kScrollStep = 2;
// A scroll step that lands on a multiple of this redraws the column coming into the ring.
inline constexpr int kRedrawEvery = 8;
inline constexpr int kMaxScrollPerFrame = 8;
// The camera keeps the player this far right of scrollX (screen x 112).
inline constexpr int kCameraLead = 120;

// The largest scrollX of the current map; a map no wider than a screen never scrolls. The
// width is a script variable (53): one past a map's cells is taken as the widest map.
inline int maxScrollX(const GameRecord& r) {
  const int columns = std::clamp(r.mapWidth, 0, kMapCells);
  return std::max(0, (columns - kScreenColumns) * tile::kSize);
}

// The x in the layer pictures where world x is kept.
inline int ringX(long long worldX) { return int((worldX % kRingWidth + kRingWidth) % kRingWidth); }

}  // namespace world
