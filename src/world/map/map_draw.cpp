#include <algorithm>

#include "handset/graphics_helpers.h"
#include "world/map/map_view.h"
#include "world/my_canvas.h"

namespace {

// Map header byte 1 names the tile picture; 7..13 are the stage pictures, which the stage
// screens load into slot 6.
int headerTileSlot(int headerSlot) { return headerSlot >= 7 && headerSlot <= 13 ? 6 : headerSlot; }

}  // namespace

void MyCanvas::DrawMapColumn(int slot, int worldColumn, int rows) {
  const int x = world::ringX(std::int64_t(worldColumn) * world::tile::kSize);
  for (int i = 0; i < rows; ++i) {
    const int cell = world::cellAt(*this, world::tile::kTopRow + i, worldColumn + 1LL);
    for (int k = 0; k < world::kMapLayers; ++k) {
      if (layerGraphics[k] == nullptr) continue;
      GrPtn2(*layerGraphics[k], slot, world::tile::kSize, world::tile::kSize, x,
             i * world::tile::kSize, GetAnimParts(k, cell));
    }
  }
}

void MyCanvas::MakeMap() {
  for (int k = 0; k < world::kMapLayers; ++k) {
    GraphicsEx* g = layerGraphics[k];
    if (g == nullptr) continue;
    setClipToHalf(*g, world::kRingWidth, 240);
    g->setColor(0);
    g->fillRect(0, 0, world::kRingWidth, 240);
  }
  // Rows past the screen's fifteen are never seen; the last map row is never drawn. The ring
  // is seventeen whole columns wide, so no column straddles its seam.
  // The height is a script variable (54), so the sum is made wide.
  const int rows = int(std::clamp<long long>(
      static_cast<long long>(mapHeight) - 2 - world::tile::kTopRow + 1, 0, world::kScreenRows));
  const int first = scrollX / world::tile::kSize;
  for (int j = 0; j < world::kRingColumns; ++j)
    DrawMapColumn(headerTileSlot(mapHeader[1]), first + j, rows);
}
