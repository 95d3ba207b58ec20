#include "handset/graphics_helpers.h"
#include "world/map/map_view.h"
#include "world/my_canvas.h"

namespace {

// The tile numbers of each stage whose pictures are three frames side by side.
struct AnimatedRange {
  int stage;
  int first;
  int last;
};

constexpr AnimatedRange kAnimatedRanges[] = {
    {0, 122, 255}, {1, 154, 255}, {3, 113, 255}, {4, 93, 255},  {5, 75, 140},  {7, 92, 145},
    {8, 124, 151}, {9, 47, 76},   {10, 96, 158}, {13, 69, 255}, {14, 56, 255}, {15, 118, 255},
};

// From this map on the maps are drawn still.
constexpr int kFirstStillMap = 183;
constexpr int kPhasesPerStage = 4;
// A table entry that ends a stage's cycle early.
constexpr int kCycleEnd = 9;

}  // namespace

int MyCanvas::GetAnimParts(int layer, int tile) {
  if (mapNo >= kFirstStillMap) return tile;
  for (const AnimatedRange& range : kAnimatedRanges)
    if (range.stage == stage)
      return tile >= range.first && tile <= range.last ? tile + layer : tile;
  return tile;
}

void MyCanvas::AdvanceAnimPhase() {
  if (animPhase < 0 || animPhase >= kPhasesPerStage - 1) {
    animPhase = 0;
    return;
  }
  const int next = animPhase + 1;
  const long long entry = std::int64_t(stage) * kPhasesPerStage + next;
  animPhase = mapAnimTable.contains(entry) && mapAnimTable[entry] == kCycleEnd ? 0 : next;
}

int MyCanvas::ShownMapLayer() const {
  // Stages past the table (the still maps' own stage numbers) show the first layer.
  const long long entry = std::int64_t(stage) * kPhasesPerStage + animPhase;
  if (!mapAnimTable.contains(entry)) return 0;
  const int layer = mapAnimTable[entry];
  return layer >= 0 && layer < world::kMapLayers ? layer : 0;
}

void MyCanvas::DrawMapLayer(GraphicsBrew& g, int layer, int y) {
  const vantor::Image& picture = images[std::int64_t(world::kFirstLayerSlot) + layer];
  const int x = -world::kScreenLeftMargin - world::ringX(scrollX);
  drawImageTopLeft(g, picture, x, y);
  drawImageTopLeft(g, picture, x + world::kRingWidth, y);
}
