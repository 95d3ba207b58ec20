#pragma once
// A node that draws solid polygons and filled dots in its own space.
#include <vector>

#include "platform/engine/node.h"

namespace engine {

class DrawNode : public Node {
 public:
  static DrawNode* create();
  void drawSolidPoly(const Vec2* points, int count, Color4F fill);
  void drawDot(Vec2 centre, float radius, Color4F colour);
  void clear();

 protected:
  void draw(const Transform& toTarget) override;

 private:
  struct Shape {
    std::vector<Vec2> points;  // a convex polygon
    Color4F colour;
  };
  std::vector<Shape> shapes_;
};

}  // namespace engine
