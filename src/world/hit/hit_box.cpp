// The box test between two objects, or between the player and an object.
#include "world/my_canvas.h"

namespace world::hit {
namespace {

struct Box {
  long long left, right, top, bottom;
};

// The fields are summed wide: a motion pack may hold any value in them.
Box boxOf(ObjectRecord& o) {
  const long long left = static_cast<long long>(o.x()) + o.boxX();
  const long long top = static_cast<long long>(o.y()) + o.boxY();
  return {left, left + o.boxW(), top, top + o.boxH()};
}

}  // namespace
}  // namespace world::hit

bool MyCanvas::ChkHit(int a, int b) {
  world::ObjectRecord& target = objects[b];
  const world::hit::Box t = world::hit::boxOf(target);
  // An object that has not set its box yet touches nothing.
  if (t.left == 0 && t.right == 0 && t.top == 0 && t.bottom == 0) return false;
  if (a == 0) {
    world::ObjectRecord& player = objects[0];
    const long long x = player.x();
    const long long feet = player.y();
    const long long head = feet - (sliding != 0 ? 16 : 24);
    return t.left <= x + 14 && t.right >= x + 2 && t.top < feet && t.bottom >= head;
  }
  world::ObjectRecord& other = objects[a];
  if (other.boxX() == 0 && other.boxW() == 0 && target.boxY() == 0 && target.boxH() == 0)
    return false;
  const world::hit::Box o = world::hit::boxOf(other);
  return t.left <= o.right && t.right >= o.left && t.top <= o.bottom && t.bottom >= o.top;
}
