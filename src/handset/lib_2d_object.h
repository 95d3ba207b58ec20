#pragma once
// The wrapper of a draw node the game places in the scene itself.
#include "app/lib_2d_base.h"
#include "platform/engine/draw_node.h"

namespace kelp_lib {

struct Lib_2DObject : Lib_2DBase {
  engine::DrawNode* node = nullptr;  // owned by the parent it was added to
};

}  // namespace kelp_lib
