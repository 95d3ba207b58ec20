#include "world/script/aim.h"

namespace world {

// Each quadrant splits at the slopes 1/4, 3/4, 4/3 and 4; the tests compare 4X and 4Y with
// Y, X, 3Y and 3X so that no division is needed. The upper quadrants take the middle
// diagonal on the 4Y >= 3X side, the lower ones on the 4Y < 3X side.
int aimDirection(long long dx, long long dy) {
  const long long x = dx < 0 ? -dx : dx;
  const long long y = dy < 0 ? -dy : dy;
  if (dx >= 0 && dy < 0) {
    if (4 * x < y) return 0;
    if (4 * y < x) return 4;
    if (4 * x < 3 * y) return 1;
    if (4 * y >= 3 * x) return 2;
    return 3;
  }
  if (dx >= 0) {
    if (4 * x < y) return 8;
    if (4 * y < x) return 4;
    if (4 * x < 3 * y) return 7;
    if (4 * y < 3 * x) return 5;
    return 6;
  }
  if (dy >= 0) {
    if (4 * x < y) return 8;
    if (4 * y < x) return 12;
    if (4 * x < 3 * y) return 9;
    if (4 * y < 3 * x) return 11;
    return 10;
  }
  if (4 * x < y) return 0;
  if (4 * y < x) return 12;
  if (4 * x < 3 * y) return 15;
  if (4 * y >= 3 * x) return 14;
  return 13;
}

}  // namespace world
