#pragma once
// The show-all fit: the design area scaled uniformly to the largest size that fits the
// output (or the largest whole multiple), centred, with bars where it does not fill.
#include <algorithm>
#include <cmath>

#include "platform/engine/geometry.h"

namespace engine::internal {

struct ViewFit {
  float scale = 1.0f;
  float offsetX = 0.0f;  // output pixels left of the design area
  float offsetY = 0.0f;  // output pixels above it
};

inline ViewFit fitDesign(Size output, Size design, bool wholeMultiples = false) {
  if (!(design.width > 0.0f) || !(design.height > 0.0f) || !(output.width > 0.0f) ||
      !(output.height > 0.0f)) {
    return {};
  }
  float scale = std::min(output.width / design.width, output.height / design.height);
  if (wholeMultiples && scale >= 1.0f) scale = std::floor(scale);
  // Whole-pixel offsets keep magnified pixel art on the output's pixel grid.
  return {scale, std::floor((output.width - design.width * scale) / 2.0f),
          std::floor((output.height - design.height * scale) / 2.0f)};
}

// An output pixel to a design point, y up.
inline Vec2 outputToDesign(const ViewFit& fit, Size design, float x, float y) {
  return {(x - fit.offsetX) / fit.scale, design.height - (y - fit.offsetY) / fit.scale};
}

}  // namespace engine::internal
