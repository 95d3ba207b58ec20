#pragma once
// Filled rectangles and dots as engine draw nodes.
#include "handset/lib_2d_object.h"
#include "platform/engine/node.h"

namespace kelp_lib {

class Lib_Graphics : public Lib_2DObject {
 public:
  // A rectangle of `rect.size` centred on `rect.origin`, added to `parent`; replaces the
  // node this object made before.
  void setFillRect(engine::Node* parent, engine::Rect rect, int z, engine::Color4F fill,
                   bool visible);
  // A filled dot, at (x, visible height - y) when `flipY`; `z` is not applied.
  static engine::DrawNode* drawPoint(engine::Node* parent, float x, float y, float radius,
                                     engine::Color4F fill, bool flipY, int z);
  // A retained node with the rectangle whose top-left corner is (x, y), going down.
  static engine::DrawNode* setFillRectRender(engine::Rect rect, engine::Color4F fill);
};

}  // namespace kelp_lib
