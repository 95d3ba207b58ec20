/*
 * Builds filled rectangles and dots as engine draw nodes. setFillRect and drawPoint add the node
 * to a parent, and setFillRect also remembers it so that the next call can replace it.
 * setFillRectRender returns a retained node without a parent, so its reference passes to the
 * caller.
 */
#include "handset/lib_graphics.h"

#include "app/lib_display.h"

namespace kelp_lib {

void Lib_Graphics::setFillRect(engine::Node* parent, engine::Rect rect, int z, engine::Color4F fill,
                               bool visible) {
  if (node != nullptr) node->removeFromParent();
  node = engine::DrawNode::create();
  x = rect.origin.x;
  y = rect.origin.y;
  size = rect.size;
  zOrder = z;
  colour = fill;
  const float w = size.width;
  const float h = size.height;
  // The corners surround the node's own origin, so setPosition places the centre: a width of 10
  // spans -5 to 5.
  const engine::Vec2 corners[4] = {
      {-w / 2, -h / 2}, {w - w / 2, -h / 2}, {w - w / 2, h - h / 2}, {-w / 2, h - h / 2}};
  node->drawSolidPoly(corners, 4, fill);
  node->setPosition(x, y);
  node->setVisible(visible);
  parent->addChild(node, z);
}

engine::DrawNode* Lib_Graphics::drawPoint(engine::Node* parent, float x, float y, float radius,
                                          engine::Color4F fill, bool flipY, int) {
  engine::DrawNode* dot = engine::DrawNode::create();
  // Turns a y counted from the top into one counted from the bottom: height 720 and y 100 give
  // 620.
  const float dotY = flipY ? Lib_Display::getInstance()->visibleSize.height - y : y;
  dot->drawDot({x, dotY}, radius, fill);
  parent->addChild(dot);
  return dot;
}

engine::DrawNode* Lib_Graphics::setFillRectRender(engine::Rect rect, engine::Color4F fill) {
  engine::DrawNode* filled = engine::DrawNode::create();
  filled->retain();
  const float x = rect.origin.x;
  const float y = rect.origin.y;
  const float w = rect.size.width;
  const float h = rect.size.height;
  // These corners hold the final position, so the node itself is not moved. From y = 240, a height
  // of 30 reaches down to 210.
  const engine::Vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y - h}, {x, y - h}};
  filled->drawSolidPoly(corners, 4, fill);
  return filled;
}

}  // namespace kelp_lib
