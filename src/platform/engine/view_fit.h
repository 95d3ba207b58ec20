#pragma once
// The show-all fit: the design area scaled uniformly to the largest size that fits the
// output, centred, with bars where it does not fill; or, on a pixel grid, the picture at
// the design area's centre shown at the largest whole multiple of its pixels that fits.
#include <algorithm>
#include <cmath>

#include "platform/engine/geometry.h"

namespace engine::internal {

struct ViewFit {
  float scale = 1.0f;
  float offsetX = 0.0f;  // output pixels left of the design area
  float offsetY = 0.0f;  // output pixels above it
};

// The picture whose pixels whole-multiple scaling keeps square: `pixels` wide and high, one
// of its pixels to `unit` design units, centred in the design area. No unit: scale freely.
struct PixelGrid {
  float unit = 0.0f;
  Size pixels;
};

inline ViewFit fitDesign(Size output, Size design, PixelGrid grid = {}) {
  if (!(design.width > 0.0f) || !(design.height > 0.0f) || !(output.width > 0.0f) ||
      !(output.height > 0.0f)) {
    return {};
  }
  if (!(grid.unit > 0.0f) || !(grid.pixels.width > 0.0f) || !(grid.pixels.height > 0.0f)) {
    const float scale = std::min(output.width / design.width, output.height / design.height);
    // Whole-pixel offsets keep magnified pixel art on the output's pixel grid.
    return {scale, std::floor((output.width - design.width * scale) / 2.0f),
            std::floor((output.height - design.height * scale) / 2.0f)};
  }
  // The picture is never shown smaller than its own size; the design area around it is cut
  // by the output's edges where the output is too small for it at that size.
  const float times = std::max(1.0f, std::floor(std::min(output.width / grid.pixels.width,
                                                         output.height / grid.pixels.height)));
  const float scale = times / grid.unit;
  const float left = std::floor((output.width - grid.pixels.width * times) / 2.0f);
  const float top = std::floor((output.height - grid.pixels.height * times) / 2.0f);
  return {scale, left - (design.width - grid.pixels.width * grid.unit) / 2.0f * scale,
          top - (design.height - grid.pixels.height * grid.unit) / 2.0f * scale};
}

// An output pixel to a design point, y up.
inline Vec2 outputToDesign(const ViewFit& fit, Size design, float x, float y) {
  return {(x - fit.offsetX) / fit.scale, design.height - (y - fit.offsetY) / fit.scale};
}

}  // namespace engine::internal
