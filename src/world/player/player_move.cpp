// The player's body against the map: the 2-pixel steps of Move, and the floors that push
// or slow the player.
#include "world/map/tile_attributes.h"
#include "world/my_canvas.h"

namespace {

bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

void MyCanvas::Move(int axis) {
  world::ObjectRecord& player = objects.data()[0];
  const int x = player.x();
  const int y = player.y();
  // The body rows: the water surface shifts them on the maps that have one; a sliding or
  // carrying player is one row shorter, and one between two 8-pixel steps reaches a row
  // lower.
  const int off = stage != 1 && y <= 192 ? waterOffset : 0;
  const int shortBody = sliding != 0 || carriedObj != 0 ? 1 : 0;
  const int mid = y % 8 != 0 && carriedObj == 0 ? 1 : 0;
  const int r = (y - off) / 16;
  auto walkBlocked = [&](int column) {
    return world::blocksWalking(*this, world::attrAt(*this, r + 2 + shortBody + mid, column)) ||
           world::blocksWalking(*this, world::attrAt(*this, r + 3 + mid, column));
  };
  auto climbBlocked = [&](int upper, int lower) {
    const int column = (x - 2) / 16 + 2;
    return world::blocksRising(world::attrAt(*this, upper, column)) ||
           world::blocksRising(world::attrAt(*this, lower, column));
  };
  if (axis == 0) {
    if (inputX < 0) {
      if (scrollLock == 1 && x > scrollX + 8) return;
      // Left of x = 4 the test reads the border column 0.
      const int from = x < 4 ? -16 : x;
      if (!walkBlocked((from - 2) / 16 + 1)) player.x() -= 2;
    } else if (inputX > 0) {
      if (scrollLock == 1 && x <= scrollX + 223) return;
      if (walkBlocked(x / 16 + 2)) {
        player.x() = x / 4 * 4;
      } else {
        player.x() += 2;
      }
    }
  } else if (inputY < 0) {
    if (!climbBlocked(r + 2 + shortBody, r + 2)) player.y() -= 2;
  } else if (inputY > 0) {
    if (!climbBlocked(r + 3 + shortBody + mid, r + 3 + mid)) player.y() += 2;
  }
  if (carriedObj != 0) {
    world::ObjectRecord& carried = objects[carriedObj];
    carried.x() = player.x() + 8;
    carried.y() = player.y();
  }
}

void MyCanvas::FloorEffects() {
  if (autoWalk == 1) inputX += 4;
  if (rideObj != 0) return;
  world::ObjectRecord& player = objects.data()[0];
  const int x = player.x();
  const int y = player.y();
  if (stage == 5) {
    const int row = y / 16 + 3;
    const int first = world::cellAt(*this, row, x / 16 + 2);
    const int second = world::cellAt(*this, row, x / 16 + 1);
    if (inRange(first, 75, 80) && inRange(second, 75, 80)) inputX -= 2;
    if (inRange(first, 105, 111) && inRange(second, 105, 111)) inputX -= 2;
    if (inRange(first, 107, 123) && inRange(second, 117, 123)) inputX += 2;
  }
  if (world::isSlowFloor(stage, world::attrAtPoint(*this, x, y))) inputX /= 2;
}

void MyCanvas::WaterCheck() {
  world::ObjectRecord& player = objects.data()[0];
  if (world::isWater(stage, mapNo, world::cellAtPoint(*this, player.x(), player.y()))) {
    jumpRowPlayer = 1;
  } else if (jumpRowPlayer == 1) {
    jumpRowPlayer = 0;
    playerJumpStep /= 2;
  }
}
