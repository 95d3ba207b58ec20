/*
 * Draws the objects and the player in the order planObjectDraws lists them, slot 0 standing for
 * the player.
 */
#include "world/my_canvas.h"
#include "world/objects/object_draw.h"

void MyCanvas::DrawScript() {
  const world::ObjectDrawList list = world::planObjectDraws(*this);
  for (int k = 0; k < list.count; ++k) {
    const world::ObjectDraw& d = list.items[std::size_t(k)];
    if (d.slot == 0) {
      drawPlayer();
      continue;
    }
    drawFlip = d.flip;
    screenGraphics.setClip(0, 0, 240, 240);
    GrPtn3(screenGraphics, d.image, d.x, d.y, d.srcX, d.srcY, d.w, d.h);
    // Put back so that later drawing does not inherit this object's flip.
    drawFlip = 0;
  }
}
