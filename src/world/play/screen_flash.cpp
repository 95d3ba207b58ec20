/*
 * Covers the 240 by 240 screen with a solid fill or a tint, chosen afresh on each call from
 * flashMode and reduceFlashes, so no state is kept between frames.
 */
#include "world/play/screen_flash.h"

#include <cstdint>

#include "world/my_canvas.h"

namespace world {

namespace {

constexpr std::uint32_t kFlashColours[] = {0x000000, 0x000000, 0xFFFFFF, 0xFF0000};
constexpr int kFirstFlash = 1;
constexpr int kLastFlash = 3;
constexpr int kWhiteFlash = 2;
// Enough to be seen as the same event, far from the full-screen change of the original.
constexpr std::uint8_t kTintAlpha = 56;

bool flashing(const MyCanvas& c) { return c.flashMode >= kFirstFlash && c.flashMode <= kLastFlash; }

// Black, mode 1, stays opaque even with reduceFlashes and still hides the picture.
bool softened(const MyCanvas& c) { return c.reduceFlashes && c.flashMode >= kWhiteFlash; }

void cover(GraphicsBrew& g, std::uint32_t colour, bool soft) {
  g.setColor(colour);
  if (soft) {
    g.tintRect(0, 0, 240, 240, kTintAlpha);
  } else {
    g.fillRect(0, 0, 240, 240);
  }
}

}  // namespace

bool flashCoversScreen(const MyCanvas& c) { return flashing(c) && !softened(c); }

void drawFlash(MyCanvas& c, GraphicsBrew& g) {
  if (flashing(c)) cover(g, kFlashColours[c.flashMode], softened(c));
}

void drawWhiteFrame(MyCanvas& c, GraphicsBrew& g) {
  // This frame does not depend on flashMode, so reduceFlashes alone decides whether it is a tint.
  cover(g, kFlashColours[kWhiteFlash], c.reduceFlashes);
}

}  // namespace world
