/*
 * Fits a base design size to a screen by holding one side and deriving the other. The launch fit
 * tries the width first, then the height, and finally brings the width back to 1280.
 */
#include "app/lib_display.h"

#include <cstdlib>

#include "platform/engine/director.h"

namespace kelp_lib {

Lib_Display* Lib_Display::getInstance() {
  static Lib_Display display;
  return &display;
}

engine::Size Lib_Display::calcFitDesignResolutionSize(float width, float height, int type,
                                                      float scale) {
  return calcFit(engine::Director::instance().visibleSize(), width, height, type, scale);
}

engine::Size Lib_Display::calcFit(engine::Size visible, float W, float H, int type, float scale) {
  const float VW = visible.width;
  const float VH = visible.height;
  const float sw = W * scale;
  const float sh = H * scale;
  const float dw = float(std::abs(int(VW) - int(W)));
  const float dh = float(std::abs(int(VH) - int(H)));
  // Only whole parts are compared, so a fraction of a pixel counts as equal.
  if (dw == 0.0f && dh == 0.0f) return {sw, sh};
  if (type == FitHeight) {
    const float r = VH / sh;
    return {sw + dw / r - (dh / r) * (W / H), sh};
  }
  const float r = VW / sw;
  return {sw, sh + dh / r - (dw / r) * (H / W)};
}

// For 2400 x 1080 the width fit gives 1280 x 576, too low, so the height fit gives 1600 x 720, and
// the last step makes it 1280 x 900.
engine::Size Lib_Display::fitDesignResolution(engine::Size frame) {
  engine::Size a = calcFit(frame, 1280.0f, 720.0f, FitWidth, 1.0f);
  engine::Size b = a;
  if (a.height < 720.0f) b = calcFit(frame, 1280.0f, 720.0f, FitHeight, 1.0f);
  if (b.width > 1280.0f) {
    // The height grows by the overshoot ratio (the original multiplies, it does not divide).
    b.height = b.height * (b.width / 1280.0f);
    b.width = 1280.0f;
  }
  return b;
}

}  // namespace kelp_lib
