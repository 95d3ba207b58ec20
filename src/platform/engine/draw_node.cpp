/*
 * Keeps a list of filled shapes in the node's own coordinates and hands them to the renderer, in
 * the order they were added, each time the node is drawn. Points are moved to target space only at
 * draw time, so a shape outlives any change of the transform. It stays until clear().
 */
#include "platform/engine/draw_node.h"

#include <cmath>
#include <numbers>

#include "platform/engine/director.h"
#include "platform/engine/renderer.h"

namespace engine {

namespace {

// Enough sides that a dot of the pad's touch-marker size looks round.
constexpr int kDotSides = 32;

}  // namespace

DrawNode* DrawNode::create() { return createAutoreleased<DrawNode>(); }

void DrawNode::drawSolidPoly(const Vec2* points, int count, Color4F fill) {
  if (points == nullptr || count < 3) return;
  shapes_.push_back({std::vector<Vec2>(points, points + count), fill});
}

void DrawNode::drawDot(Vec2 centre, float radius, Color4F colour) {
  // Written as a negation so that a NaN radius is turned away along with zero and negative ones.
  if (!(radius > 0.0f)) return;
  Shape dot{{}, colour};
  dot.points.reserve(kDotSides);
  for (int i = 0; i < kDotSides; ++i) {
    const double angle = 2.0 * std::numbers::pi * i / kDotSides;
    dot.points.push_back(
        {centre.x + radius * float(std::cos(angle)), centre.y + radius * float(std::sin(angle))});
  }
  shapes_.push_back(std::move(dot));
}

void DrawNode::clear() { shapes_.clear(); }

void DrawNode::draw(const Transform& toTarget) {
  Director& director = Director::instance();
  if (shapes_.empty() || !director.hasView()) return;
  std::vector<Vec2> placed;
  for (const Shape& shape : shapes_) {
    // Emptying keeps the capacity, so one buffer serves the shapes in turn.
    placed.clear();
    for (const Vec2& p : shape.points) placed.push_back(toTarget.apply(p));
    director.renderer().fillPolygon(placed, shape.colour);
  }
}

}  // namespace engine
