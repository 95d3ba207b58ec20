/*
 * Translates handset drawing calls into display wrapper and image calls on a pool tied to the
 * render target. Translation, colour and clip are kept here as state and applied when a call is
 * made. The clip calls only maintain a rectangle, and none of the image or fill calls passes it
 * on; trimming makes it visible by painting the area outside it. The pool exists only when a
 * target was given.
 */
#include "handset/graphics_brew.h"

#include <algorithm>

#include "handset/display_state.h"
#include "handset/idisplay_wrapper.h"

namespace {

// Engine anchors count upwards, so 1.0 in y is the top edge.
constexpr engine::Vec2 TopLeftPoint{0.0f, 1.0f};
constexpr engine::Vec2 MiddleTopPoint{0.5f, 1.0f};
// Text is placed this far up and left of the handset point the game names.
constexpr int TextOffsetX = 24;
constexpr int TextOffsetY = 8;
constexpr int ScreenCentreX = 120;
constexpr int ClipTextSize = 12;

// Coordinates are narrowed to 16 bits, so values outside -32768 to 32767 do not survive.
IDISPLAY_Rect rect16(int x, int y, int w, int h) {
  return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), static_cast<std::int16_t>(w),
          static_cast<std::int16_t>(h)};
}

}  // namespace

GraphicsBrew::GraphicsBrew(engine::RenderTexture* renderTarget) : target(renderTarget) {
  _init();
  if (target != nullptr) pool = std::make_unique<kelp_lib::Lib_Render2_Manager>(target);
}

// clipRight and clipBottom are the first column and row outside the clip, kept beside the width
// and height that follow from them.
void GraphicsBrew::_init() {
  translateX = translateY = 0;
  clipX = clipY = 0;
  clipW = static_cast<std::int16_t>(width);
  clipRight = width;
  clipH = static_cast<std::int16_t>(height);
  clipBottom = height;
  clipDirty = 0;
  colour = 0;
  red = green = blue = 0;
}

void GraphicsBrew::updateRender() {
  if (pool) pool->update();
}

void GraphicsBrew::renderclear() {
  if (pool) pool->clear();
}

void GraphicsBrew::cleanRender() {
  if (!pool || pool->target == nullptr) return;
  // An empty begin and end pair is enough to wipe the target to transparent; the pool's own
  // contents are not touched, unlike in renderclear.
  pool->target->beginWithClear({0, 0, 0, 0});
  pool->target->end();
}

// Uses the three bytes and not the colour field, which holds 0xRRGGBB. After setColor(0xFF8000)
// the result is 0x0080FF00.
std::uint32_t GraphicsBrew::colourValue() const {
  return handset_colour::fromBytes(red, green, blue);
}

void GraphicsBrew::_setupIDisplay() {
  IDISPLAY_WRapper::_IDISPLAY_SetColor(nullptr, 1, colourValue());
}

void GraphicsBrew::setColor(std::uint32_t rgb) {
  colour = rgb;
  red = (rgb >> 16) & 0xFF;
  green = (rgb >> 8) & 0xFF;
  blue = rgb & 0xFF;
}

// The value is passed on unconverted, so it must already be in handset order, unlike the argument
// of setColor.
void GraphicsBrew::clear(std::uint32_t value) {
  IDISPLAY_WRapper::_IDISPLAY_SetColor(nullptr, 0, value);
  IDISPLAY_WRapper::_IDISPLAY_ClearScreen(nullptr);
}

void GraphicsBrew::fillRect(int x, int y, int w, int h) {
  const IDISPLAY_Rect r = rect16(x + translateX, y + translateY, w, h);
  IDISPLAY_WRapper::_IDISPLAY_DrawRect(pool.get(), &r, 0, colourValue(),
                                       IDISPLAY_WRapper::FillMode);
}

void GraphicsBrew::tintRect(int x, int y, int w, int h, std::uint8_t alpha) {
  const IDISPLAY_Rect r = rect16(x + translateX, y + translateY, w, h);
  IDISPLAY_WRapper::_IDISPLAY_TintRect(pool.get(), &r, colourValue(), alpha);
}

void GraphicsBrew::drawRect(int x, int y, int w, int h) {
  // The outline includes the far edges: a width of 10 at x = 0 spans columns 0 to 10, which is 11
  // columns.
  const IDISPLAY_Rect r = rect16(x + translateX, y + translateY, w + 1, h + 1);
  IDISPLAY_WRapper::_IDISPLAY_DrawRect(pool.get(), &r, colourValue(), colourValue(), 7);
}

void GraphicsBrew::trimming(std::uint32_t rgb) {
  const std::uint32_t value = handset_colour::fromRGB(rgb);
  // The bands do not overlap. With a clip at 10, 20 of 100 x 50, the top band covers rows 0 to 19,
  // the bottom starts at row 70, and the side bands fill rows 20 to 69 left of column 10 and from
  // column 110. No translation is added because the clip already contains it.
  const IDISPLAY_Rect bands[4] = {
      rect16(0, 0, width, clipY),
      rect16(0, clipY + clipH, width, height - clipY - clipH),
      rect16(0, clipY, clipX, clipH),
      rect16(clipX + clipW, clipY, width - clipX - clipW, clipH),
  };
  for (const IDISPLAY_Rect& band : bands) {
    IDISPLAY_WRapper::_IDISPLAY_DrawRect(pool.get(), &band, 0, value, IDISPLAY_WRapper::FillMode);
  }
}

// There is one saved clip, not a stack: each clipRect or setClip overwrites it. The values are in
// screen coordinates.
void GraphicsBrew::saveClip() {
  savedClipX = clipX;
  savedClipY = clipY;
  savedClipW = clipW;
  savedClipH = clipH;
}

// Narrows the current clip and never widens it, since each edge moves only inwards. With columns 0
// to 99 open, x = 20 and w = 50 leave clipX 20, clipRight 70 and clipW 50.
void GraphicsBrew::clipRect(int x, int y, int w, int h) {
  saveClip();
  x += translateX;
  y += translateY;
  if (static_cast<std::int16_t>(x) > clipX) {
    clipX = static_cast<std::int16_t>(x & 0x7FFF);
    clipDirty = 1;
  }
  if (static_cast<std::int16_t>(y) > clipY) {
    clipY = static_cast<std::int16_t>(y & 0x7FFF);
    clipDirty = 1;
  }
  if (x + w < clipRight) {
    clipRight = x + w;
    clipDirty = 1;
  }
  if (y + h < clipBottom) {
    clipBottom = y + h;
    clipDirty = 1;
  }
  if (clipDirty != 0) {
    clipW = static_cast<std::int16_t>(clipRight - clipX);
    clipH = static_cast<std::int16_t>(clipBottom - clipY);
    // A rectangle that misses the current clip gives a negative size, which becomes an empty one.
    if (clipW < 0 || clipH < 0) clipW = clipH = 0;
  }
}

// Replaces the clip where clipRect would intersect with it, and cuts the new one to the screen.
void GraphicsBrew::setClip(int x, int y, int w, int h) {
  saveClip();
  x += translateX;
  y += translateY;
  const int cx = x > 0 ? (x & 0x7FFF) : 0;
  const int cy = y > 0 ? (y & 0x7FFF) : 0;
  if (x < width && w > 0 && y < height && h > 0) {
    // The right edge uses the unclamped x, so x = -10 and w = 50 leave 40 columns from 0, not 50.
    clipRight = std::min(x + w, int(width));
    clipBottom = std::min(y + h, int(height));
    clipX = static_cast<std::int16_t>(cx);
    clipY = static_cast<std::int16_t>(cy);
    clipW = std::max<std::int16_t>(static_cast<std::int16_t>(clipRight - cx), 0);
    clipH = std::max<std::int16_t>(static_cast<std::int16_t>(clipBottom - cy), 0);
    if (cx == 0 && cy == 0 && clipRight >= width && clipBottom >= height) return;
  } else {
    clipX = clipY = clipW = clipH = 0;
  }
  clipDirty = 1;
}

void GraphicsBrew::rollbackClip() {
  // setClip adds the translation again, so it is taken off first. setClip also saves the clip
  // being replaced, so a second rollback returns to that one.
  GraphicsBrew::setClip(savedClipX - translateX, savedClipY - translateY, savedClipW, savedClipH);
}

// Moves the named anchor point to the top left corner. Centring wins if both flags of an axis are
// set, and odd sizes round down: a width of 15 shifts x by 7.
void GraphicsBrew::_anchor(int& x, int& y, int w, int h, int anchorFlags) {
  if (anchorFlags & AnchorHCenter) {
    x -= w >> 1;
  } else if (anchorFlags & AnchorRight) {
    x -= w;
  }
  if (anchorFlags & AnchorVCenter) {
    y -= h >> 1;
  } else if (anchorFlags & AnchorBottom) {
    y -= h;
  }
}

void GraphicsBrew::drawImage(const vantor::Image& image, int x, int y, int w, int h, int sx, int sy,
                             int anchorFlags) {
  if (!image) return;
  _anchor(x, y, w, h, anchorFlags);
  image.impl()->draw(pool.get(), x + translateX, y + translateY, w, h, sx, sy, false, false);
}

void GraphicsBrew::drawImage(const vantor::Image& image, int x, int y, int anchorFlags) {
  // The qualified name keeps the call in this class even if a subclass overrides the longer form.
  GraphicsBrew::drawImage(image, x, y, image.getWidth(), image.getHeight(), 0, 0, anchorFlags);
}

void GraphicsBrew::drawFlippedImage(const vantor::Image& image, int x, int y, int w, int h, int sx,
                                    int sy, std::uint16_t flipCode, int anchorFlags) {
  // Only this path applies the anchor and the translation. A code that matches none of the four
  // forms draws nothing.
  if (flipCode == FlipNone) {
    GraphicsBrew::drawImage(image, x, y, w, h, sx, sy, anchorFlags);
    return;
  }
  if (!image) return;
  // The mirrored forms take x and y as they are: no anchor, no translation.
  if (flipCode == FlipBoth) {
    image.impl()->draw(pool.get(), x, y, w, h, sx, sy, true, true);
  } else if (flipCode == FlipVertical) {
    image.impl()->draw(pool.get(), x, y, w, h, sx, sy, false, true);
  } else if (flipCode == FlipHorizontal) {
    image.impl()->draw(pool.get(), x, y, w, h, sx, sy, true, false);
  }
}

void GraphicsBrew::drawFlippedImage(const vantor::Image& image, int x, int y,
                                    std::uint16_t flipCode, int anchorFlags) {
  GraphicsBrew::drawFlippedImage(image, x, y, image.getWidth(), image.getHeight(), 0, 0, flipCode,
                                 anchorFlags);
}

void GraphicsBrew::drawSpriteSet(const vantor::SpriteSet& set) {
  for (int i = 0; i < set.getCount(); ++i) {
    // The named local keeps the sprite alive while d, obtained from it, is in use.
    const vantor::Sprite sprite = set.getSprite(i);
    const vantor::Sprite::SpriteData* d = sprite.data();
    if (d == nullptr || d->visible == 0) continue;
    drawFlippedImage(d->image, d->x, d->y, d->width, d->height, d->srcX, d->srcY,
                     static_cast<std::uint16_t>(d->flipMode), AnchorTopLeft);
  }
}

void GraphicsBrew::drawString(const vantor::String& text, int x, int y, int align, int size) {
  _setupIDisplay();
  // An align of 0 centres the text on column 120 and ignores x and the horizontal translation.
  // Otherwise x = 30, y = 20 without translation is placed at 6, 12.
  const bool left = align != 0;
  const int handsetX = left ? x + translateX - TextOffsetX : ScreenCentreX;
  const int handsetY = y + translateY - TextOffsetY;
  IDISPLAY_WRapper::_IDISPLAY_DrawText(text, handsetX, handsetY, width, size,
                                       left ? TopLeftPoint : MiddleTopPoint);
}

void GraphicsBrew::drawStringClip(const vantor::String& text, int x, int y, int clipLeft,
                                  int clipTop, int clipWidth, int clipHeight) {
  _setupIDisplay();
  // The text position is translated but the clip box is passed as given, so the caller supplies it
  // in the wrapper's coordinates.
  IDISPLAY_WRapper::_IDISPLAY_DrawClipText(text, x + translateX - TextOffsetX,
                                           y + translateY - TextOffsetY, width, ClipTextSize,
                                           TopLeftPoint, clipLeft, clipTop, clipWidth, clipHeight);
}

// This is the string's byte length times the cell width, not the width of a single cell.
int GraphicsBrew::getFontWidth() const { return font.stringWidth("\xE3\x81\x82"); }
