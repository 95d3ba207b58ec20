#pragma once
// The fields every long-lived engine picture wrapper shares (draw-node rectangles, sprites,
// animation players): placement, anchor, size, z-order, scale and colour.
#include "platform/engine/geometry.h"

namespace kelp_lib {

struct Lib_2DBase {
  float x = 0.0f;
  float y = 0.0f;
  float anchorX = 0.5f;
  float anchorY = 0.5f;
  engine::Size size;
  int zOrder = 0;
  float scale = 1.0f;
  engine::Color4F colour;
};

}  // namespace kelp_lib
