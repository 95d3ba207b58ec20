/*
 * Implements a picture that can be drawn into, backed by a render texture. getGraphics() creates
 * the drawing context on first use and hands out the same one afterwards; draw() queues a region
 * of the texture in the global pool, whatever pool or flips it is given. If the texture could not
 * be created, there is no context and draw() does nothing.
 */
#include "handset/mutable_image.h"

#include <new>

#include "handset/display_state.h"
#include "handset/idisplay_wrapper.h"
#include "handset/system.h"

namespace vantor {

namespace {
// The local z-order the image's target is given; it is never added to the scene.
constexpr int TargetZOrder = 1000;
}  // namespace

MutableImage::MutableImage(int w, int h, int rgb)
    : fillColour(handset_colour::fromRGB(static_cast<std::uint32_t>(rgb))) {
  width = static_cast<std::uint16_t>(w);
  height = static_cast<std::uint16_t>(h);
  colours = 1 << System::getColorDepth();
  bitmap = engine::RenderTexture::create(w, h);
  if (bitmap != nullptr) {
    bitmap->retain();
    bitmap->setLocalZOrder(TargetZOrder);
  }
}

MutableImage::~MutableImage() {
  // The context keeps a plain pointer to the bitmap, so it is destroyed before the bitmap's
  // reference is dropped.
  graphics.reset();
  if (bitmap != nullptr) bitmap->release();
}

GraphicsEx* MutableImage::getGraphics() {
  if (bitmap == nullptr) return nullptr;
  if (!graphics) {
    graphics.reset(new (std::nothrow) GraphicsEx(bitmap));
    if (graphics) graphics->shift = ContextShift;
  }
  return graphics.get();
}

void MutableImage::draw(kelp_lib::Lib_Render2_Manager*, int x, int y, int w, int h, int sx, int sy,
                        bool, bool) {
  if (bitmap == nullptr) return;
  IDISPLAY_WRapper::_IDISPLAY_BitBlt2(nullptr, x, y, w, h, bitmap->texture(), sx, sy);
}

ImageImpl* MutableImage::clone() const {
  auto* copy = new (std::nothrow) MutableImage(width, height, 0);
  // Only size and fill colour carry over, not the pixels. The colour is already converted, so it
  // is assigned directly rather than passed through the constructor, which would convert it again.
  if (copy != nullptr) copy->fillColour = fillColour;
  return copy;
}

}  // namespace vantor
