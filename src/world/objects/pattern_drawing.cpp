/*
 * Draws numbered cells cut from image sheets, and builds text and a framed box out of them. The
 * source corner and picture of a cell come from patternSource, and a null from it means the cell
 * is skipped. Drawing then goes either to the screen at full size or to an off-screen layer at
 * half size, with cell coordinates given at full size for both. The image table, the sprite and
 * drawFlip are shared members, so a flip set before a call stays in force for later draws until it
 * is reset.
 */
#include "handset/graphics_helpers.h"
#include "world/my_canvas.h"
#include "world/objects/pattern_layout.h"

// Pattern n of a slot's w x h cells: its picture (loaded on first use) and source
// position, or null when the cell does not exist, lies off the screen or has no picture.
const vantor::Image* MyCanvas::patternSource(int slot, int w, int h, int x, int y, int n, int& sx,
                                             int& sy) {
  sx = 0;
  sy = 0;
  // Both tests come before the load, so a cell off the screen does not cause a picture to be read.
  // Slot 4 with 16 x 16 cells has 256 / 16 = 16 columns, so pattern 60 starts at x 12 * 16 = 192,
  // y 3 * 16 = 48.
  if (!world::cellSource(slot, w, h, n, sx, sy)) return nullptr;
  if (!world::cellOnScreen(x, y, w, h)) return nullptr;
  if (!images.contains(slot)) {
    world::checked::outOfRange("image slot", slot, world::kImageSlots);
    return nullptr;
  }
  // Slot 0, and slot 25 on stage 0, are not loaded from here: their cells are skipped while the
  // picture is absent.
  if (!images[slot] && slot != 0 && !(stage == 0 && slot == 25)) readGrp(slot);
  const vantor::Image& picture = images[slot];
  return picture ? &picture : nullptr;
}

void MyCanvas::GP(GraphicsBrew& g, int slot, int w, int h, int x, int y, int n) {
  int sx = 0;
  int sy = 0;
  const vantor::Image* picture = patternSource(slot, w, h, x, y, n, sx, sy);
  if (picture == nullptr) return;
  if (drawFlip == 0) {
    g.drawImage(*picture, x, y, w, h, sx, sy, GraphicsBrew::AnchorTopLeft);
    return;
  }
  sprite.setImage(*picture, sx, sy, w, h);
  sprite.setPosition(x, y);
  sprite.setFlipMode(drawFlip);
  g.drawSpriteSet(vantor::SpriteSet(&sprite, 1));
}

void MyCanvas::GrPtn2(GraphicsBrew& g, int slot, int w, int h, int x, int y, int n) {
  int sx = 0;
  int sy = 0;
  const vantor::Image* picture = patternSource(slot, w, h, x, y, n, sx, sy);
  if (picture == nullptr || drawFlip != 0) return;
  // Place, size and source are halved alike, with odd values rounded down: font pattern 33 at x 20
  // is the 8 x 8 cell at (8, 8), drawn as 4 x 4 from (4, 4) at x 10.
  g.drawImage(*picture, x >> 1, y >> 1, w >> 1, h >> 1, sx >> 1, sy >> 1,
              GraphicsBrew::AnchorTopLeft);
}

void MyCanvas::GrPtn3(GraphicsBrew& g, int slot, int x, int y, int sx, int sy, int w, int h) {
  if (!images.contains(slot)) {
    world::checked::outOfRange("image slot", slot, world::kImageSlots);
    return;
  }
  if (!images[slot] && slot != 0 && !(stage == 0 && slot == 25)) readGrp(slot);
  const vantor::Image& picture = images[slot];
  if (!picture) return;
  if (drawFlip != 0) {
    sprite.setImage(picture, sx, sy, w, h);
    sprite.setPosition(x, y);
    sprite.setFlipMode(drawFlip);
    g.drawSpriteSet(vantor::SpriteSet(&sprite, 1));
    return;
  }
  if (w != 0 && h != 0) g.drawImage(picture, x, y, w, h, sx, sy, GraphicsBrew::AnchorTopLeft);
}

// The text's characters as 8 x 8 font patterns: on the screen through GP, or on an
// off-screen layer through GrPtn2. Left-aligned text reads both character sets, centred
// text only the first, as the original did.
void MyCanvas::drawTextPatterns(GraphicsBrew& g, const vantor::String& text, int x, int y,
                                bool bothSets, bool onLayer) {
  const vantor::String first(textLines[0].c_str());
  const vantor::String second(textLines[1].c_str());
  // With bothSets false the third argument is a filler, since textCells then leaves the second set
  // unread.
  for (const world::TextCell& cell :
       world::textCells(text, first, bothSets ? second : first, x, bothSets)) {
    if (onLayer) {
      GrPtn2(g, 1, 8, 8, cell.x, y, cell.pattern);
    } else {
      GP(g, 1, 8, 8, cell.x, y, cell.pattern);
    }
  }
}

void MyCanvas::XCString(GraphicsBrew& g, int x, int y, const vantor::String& text) {
  drawTextPatterns(g, text, x, y, true, false);
}

// Ten characters give (30 - 10) * 4 = 80, so the 80-pixel text spans 80 to 160 of the 240-pixel
// width.
void MyCanvas::XCString(GraphicsBrew& g, int y, const vantor::String& text) {
  drawTextPatterns(g, text, world::centredScreenX(text.length()), y, false, false);
}

void MyCanvas::XCString2(GraphicsBrew& g, int x, int y, const vantor::String& text) {
  drawTextPatterns(g, text, x, y, true, true);
}

void MyCanvas::XCString2(GraphicsBrew& g, int y, const vantor::String& text) {
  drawTextPatterns(g, text, world::centredLayerX(text.length()), y, false, true);
}

namespace {

// The frame's tiles of image slot 4, as (pattern, dx, dy) from the frame's corner.
struct Tile {
  int pattern, dx, dy;
};
// Twelve tiles form the rim of a 64 x 64 square; the black 40 x 40 fill drawn before them covers
// the middle they leave open.
constexpr Tile kFrameTiles[] = {
    {66, 0, 0},   {67, 16, 0},  {68, 32, 0}, {69, 48, 0},  {60, 0, 16},  {61, 0, 32},
    {62, 48, 16}, {63, 48, 32}, {70, 0, 48}, {71, 16, 48}, {72, 32, 48}, {73, 48, 48},
};
constexpr Tile kHighlightTiles[] = {
    {12, 0, 8}, {13, 16, 8}, {14, 32, 8}, {44, 0, 40}, {45, 16, 40}, {46, 32, 40},
};

}  // namespace

void MyCanvas::Waku(GraphicsBrew& g, int x, int y, int highlight) {
  if (highlight == 0) {
    setClipToWidth(g, 240);
    g.setColor(0x000000);
    g.fillRect(x + 8, y + 8, 40, 40);
    for (const Tile& t : kFrameTiles) GP(g, 4, 16, 16, x + t.dx, y + t.dy, t.pattern);
    return;
  }
  if (cursorBlink != 1) return;
  for (const Tile& t : kHighlightTiles) GP(g, 4, 16, 16, x + t.dx, y + t.dy, t.pattern);
}

void MyCanvas::Waku2(GraphicsBrew& g, int x, int y, int highlight) {
  if (highlight == 0) {
    setClipToHalf(g, 240, 240);
    g.setColor(0x000000);
    g.fillRect(x + 8, y + 8, 40, 40);
    for (const Tile& t : kFrameTiles) GrPtn2(g, 4, 16, 16, x + t.dx, y + t.dy, t.pattern);
    return;
  }
  if (cursorBlink != 1) return;
  for (const Tile& t : kHighlightTiles) GrPtn2(g, 4, 16, 16, x + t.dx, y + t.dy, t.pattern);
}
