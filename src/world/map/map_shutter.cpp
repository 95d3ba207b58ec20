/*
 * Shuts a boss room's door by writing its tile both into the map cells and into the pre-drawn
 * layers, so that a later redraw from the cells shows the same closed door.
 */
#include <algorithm>

#include "sound/canvas_sound.h"
#include "world/map/map_view.h"
#include "world/my_canvas.h"

namespace {

// The boss rooms whose door is left open.
bool doorStaysOpen(int map) {
  constexpr int kOpenRooms[] = {102, 113, 133, 144, 157, 181, 182};
  return std::find(std::begin(kOpenRooms), std::end(kOpenRooms), map) != std::end(kOpenRooms) ||
         (map >= 168 && map <= 177);
}

// The door's top row on the screen.
int doorRow(int map) {
  // The row is the topmost of four: 8 closes screen rows 8 to 11.
  if (map == 73) return 6;
  if (map == 118) return 4;
  return 8;
}

constexpr int kDoorTiles = 4;
constexpr int kDoorTile = 0;
constexpr int kDoorPictureSlot = 6;
constexpr int kDoorColumn = 1;
// The door closes as the boss's introduction reaches this frame.
constexpr int kDoorSoundFrame = 17;
constexpr int kDoorSound = 41;
constexpr int kDoorSoundMode = 5;

}  // namespace

void MyCanvas::ShutterClose() {
  if (!world::isBossRoom(*this) || doorStaysOpen(mapNo)) return;
  // Only the sound waits for this frame; the tiles below are written on every call that gets here.
  if (introTimer == kDoorSoundFrame)
    canvas_sound::mPlay(soundPlayer, volumeLevel, kDoorSound, kDoorSoundMode);
  const int top = doorRow(mapNo);
  for (int i = 0; i < kDoorTiles; ++i) {
    const int row = top + i;
    // DrawMapColumn reads cells one column further right, so cell column 1 belongs at x 0 in the
    // layers.
    mapCells[world::cellIndex(*this, row + world::tile::kTopRow, kDoorColumn)] = kDoorTile;
    for (int k = 0; k < world::kMapLayers; ++k) {
      if (layerGraphics[k] == nullptr) continue;
      GrPtn2(*layerGraphics[k], kDoorPictureSlot, world::tile::kSize, world::tile::kSize, 0,
             row * world::tile::kSize, kDoorTile);
    }
  }
}
