#include <algorithm>

#include "world/map/map_view.h"
#include "world/my_canvas.h"

namespace {

// The map whose bottom is a still picture: only its top rows scroll, and it is drawn from
// the tile picture of a stage number of its own.
constexpr int kShortMap = 190;
constexpr int kShortMapRows = 6;
constexpr int kShortMapStage = 38;

// Stages 1..7 share the tile picture the stage screens load into slot 6.
int stageTileSlot(int stage) {
  if (stage >= 1 && stage <= 7) return 6;
  // A stage a script set past the image slots names no picture.
  return stage >= 0 && stage < world::kImageSlots - 6 ? stage + 6 : -1;
}

}  // namespace

void MyCanvas::ScrollMap() {
  const int slot = stageTileSlot(stage);
  int rows = world::kScreenRows;
  if (mapNo == kShortMap) {
    rows = kShortMapRows;
    stage = kShortMapStage;
  }

  // Positions are script variables and object fields: the sums are made wide.
  const long long playerX = objects[0].x();
  const long long scroll = scrollX;
  const int maxScroll = world::maxScrollX(*this);
  long long request = scrollDelta;
  if (scrollLock != 0) {
    request = scrollLock;
    if (playerX <= scroll + world::kScreenLeftMargin) {
      scrollLock = 0;
      inputLock = 0;
    }
  } else if ((scroll > 0 && playerX - scroll < world::kCameraLead + 1) ||
             (scroll < maxScroll && playerX > world::kCameraLead - 1)) {
    request = playerX - world::kCameraLead - scroll;
    if (scroll == 0 && request > 0 && inputX < 0) request = 0;
  }
  // A scripted speed comes from a motion script; the camera never outruns the column
  // drawing, whoever asks.
  scrollDelta =
      int(std::clamp<long long>(request, -world::kMaxScrollPerFrame, world::kMaxScrollPerFrame));

  const int direction = scrollDelta < 0 ? -1 : 1;
  for (int moved = 0; moved < std::abs(scrollDelta); moved += world::kScrollStep) {
    const int next = int(std::clamp<long long>(
        std::int64_t(scrollX) + direction * world::kScrollStep, 0, maxScroll));
    // At either end of the range the edge does not move, and its placements are not met
    // again.
    if (next == scrollX) break;
    scrollX = next;
    if (direction < 0) {
      if (scrollX % world::kRedrawEvery == 0)
        DrawMapColumn(slot, scrollX / world::tile::kSize, rows);
      Load_Enemy(scrollX);
    } else {
      if (scrollX % world::kRedrawEvery == 0)
        DrawMapColumn(slot, (scrollX + world::kRingWidth - world::tile::kSize) / world::tile::kSize,
                      rows);
      Load_Enemy(scrollX + world::kRingWidth);
    }
  }
  scrollDelta = 0;
}
