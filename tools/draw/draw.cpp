/*
 * Paints shapes into an indexed picture one palette index at a time, with coordinates in whole
 * pixels. Shapes overwrite what lies under them, so callers draw from back to front and run the
 * outline pass once a figure is complete.
 */
#include "draw/draw.h"

#include <cstdlib>
#include <vector>

namespace art {

// Splits 0xRRGGBB into opaque channels: 0xF8D048 gives 248, 208, 72 and alpha 255.
Rgba rgb(unsigned value) {
  return {uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value), 255};
}

void rect(IndexedPicture& p, int x, int y, int w, int h, uint8_t c) { p.fill(x, y, w, h, c); }

// Tests the ellipse equation multiplied out, so no division is needed. With both radii 2, offset
// (1, 1) gives 8 <= 16 and is filled, while (2, 1) gives 20 and is not. A zero radius leaves a
// straight line or a single pixel.
void ellipse(IndexedPicture& p, int cx, int cy, int rx, int ry, uint8_t c) {
  for (int y = -ry; y <= ry; ++y)
    for (int x = -rx; x <= rx; ++x)
      if (rx == 0 || ry == 0 || x * x * ry * ry + y * y * rx * rx <= rx * rx * ry * ry)
        p.set(cx + x, cy + y, c);
}

// Bresenham's algorithm: `err` tracks the drift from the ideal line, and both axes may step in one
// round. Both end points are drawn.
void line(IndexedPicture& p, int x0, int y0, int x1, int y1, uint8_t c) {
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
  for (;;) {
    p.set(x0, y0, c);
    if (x0 == x1 && y0 == y1) return;
    int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

// Only the four side neighbours count, and pixels already coloured `c` do not, so repeating the
// pass does not thicken the edge. Neighbours outside the box are ignored, which keeps adjoining
// cells from affecting each other.
void outline(IndexedPicture& p, int x, int y, int w, int h, uint8_t c) {
  std::vector<std::pair<int, int>> edge;
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx) {
      if (p.at(xx, yy) != 0) continue;
      auto solid = [&](int ax, int ay) {
        return ax >= x && ay >= y && ax < x + w && ay < y + h && p.at(ax, ay) != 0 &&
               p.at(ax, ay) != c;
      };
      if (solid(xx - 1, yy) || solid(xx + 1, yy) || solid(xx, yy - 1) || solid(xx, yy + 1))
        edge.push_back({xx, yy});
    }
  for (auto [ex, ey] : edge) p.set(ex, ey, c);
}

// The arithmetic stays unsigned because the products are meant to wrap; the shifts fold high bits
// into the low byte that is returned.
int noise(int x, int y, int seed) {
  unsigned h = unsigned(x) * 374761393u + unsigned(y) * 668265263u + unsigned(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return int((h ^ (h >> 16)) & 0xFF);
}

}  // namespace art
