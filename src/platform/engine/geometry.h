#pragma once
// Plain value types of the engine. Engine space has its origin at the bottom-left, y up.

namespace engine {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Size {
  float width = 0.0f;
  float height = 0.0f;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  Vec2 origin;
  Size size;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Colour with float components 0..1.
struct Color4F {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;
  friend bool operator==(const Color4F&, const Color4F&) = default;
};

// Colour with byte components.
struct Color3B {
  unsigned char r = 0;
  unsigned char g = 0;
  unsigned char b = 0;
  friend bool operator==(const Color3B&, const Color3B&) = default;
};

// Scale-and-translate transform from a node's space to its render target's space.
// The game never rotates, so this is all a node needs.
struct Transform {
  float sx = 1.0f;
  float sy = 1.0f;
  float tx = 0.0f;
  float ty = 0.0f;
  Vec2 apply(Vec2 p) const { return {p.x * sx + tx, p.y * sy + ty}; }
  Transform then(const Transform& parent) const {
    return {sx * parent.sx, sy * parent.sy, tx * parent.sx + parent.tx, ty * parent.sy + parent.ty};
  }
};

}  // namespace engine
