#pragma once
// Long-lived engine pictures the game places in the scene itself: the fields every such
// wrapper shares, and the wrapper of a draw node.
#include "platform/engine/draw_node.h"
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

struct Lib_2DObject : Lib_2DBase {
  engine::DrawNode* node = nullptr;  // owned by the parent it was added to
};

}  // namespace kelp_lib
