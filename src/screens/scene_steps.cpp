#include "screens/scene_steps.h"

#include <algorithm>

#include "handset/graphics_helpers.h"
#include "world/my_canvas.h"

namespace screens {

void buildMap(MyCanvas& c, int map) {
  c.mapNo = map;
  c.Load_Map(map);
  c.MakeMap();
}

void clearScreen(MyCanvas& c) {
  c.screenGraphics.setColor(0);
  c.screenGraphics.fillRect(0, 0, 240, 240);
  c.screenGraphics.trimming(0);
  c.screenGraphics.update();
}

void runSceneScripts(MyCanvas& c) {
  for (int i = 1; i <= 199; ++i) {
    c.scriptGo = 1;
    c.scriptJumped = 0;
    c.scriptCount = 0;
    c.RunScript(i);
  }
}

void drawMapAtScroll(MyCanvas& c) {
  const int scroll = c.scrollX % 272;
  drawImageTopLeft(c.screenGraphics, c.images[51], -8 - scroll, 0);
  drawImageTopLeft(c.screenGraphics, c.images[51], 264 - scroll, 0);
}

bool drawFlash(MyCanvas& c) {
  constexpr std::uint32_t kFlashColours[] = {0x000000, 0xFFFFFF, 0xFF0000};
  if (c.flashMode < 1 || c.flashMode > 3) return false;
  c.screenGraphics.setColor(kFlashColours[c.flashMode - 1]);
  c.screenGraphics.fillRect(0, 0, 240, 240);
  return true;
}

void releaseStagePictures(MyCanvas& c) {
  for (int n = 6; n <= 21; ++n) c.images[n].reset();
  for (int n = 24; n <= 39; ++n) c.images[n].reset();
}

void clearSceneObjects(MyCanvas& c) {
  // The object count comes from the placement file; the table has room for no more.
  const int limit = std::min<int>(c.objectLimit, world::kObjectSlots);
  for (int i = 1; i < limit; ++i) c.objects[i].clear();
}

}  // namespace screens
