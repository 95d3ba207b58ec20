/*
 * Turns shapes, which are yes-or-no tests on a point, into antialiased pictures. coverage samples
 * a shape into a mask of values from 0 to 1, the fill functions blend a colour through that mask,
 * and rgba converts the result to bytes. Colours passed in have straight alpha, but stored pixels
 * are premultiplied by theirs; blend, halved and rgba all depend on this.
 */
#include "pack/pad/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pad_art {

Rgba hex(const std::string& text, float alpha) {
  const unsigned long v = std::strtoul(text.c_str() + (text[0] == '#' ? 1 : 0), nullptr, 16);
  return {float((v >> 16) & 0xFF) / 255.0f, float((v >> 8) & 0xFF) / 255.0f,
          float(v & 0xFF) / 255.0f, alpha};
}

// Alpha is mixed as well, and t is not clamped, so callers keep it within 0..1.
Rgba mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Rgba withAlpha(Rgba c, float alpha) {
  c.a = alpha;
  return c;
}

Shape circle(float cx, float cy, float r) {
  return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

Shape ring(float cx, float cy, float inner, float outer) {
  return [=](float x, float y) {
    const float d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
    return d <= outer * outer && d >= inner * inner;
  };
}

// Measures the distance to the nearest point of the rectangle shrunk by radius, which rounds only
// the corners. The radius may be at most half of the shorter side, as std::clamp needs its lower
// bound not above its upper one.
Shape roundRect(float x0, float y0, float x1, float y1, float radius) {
  return [=](float x, float y) {
    if (x < x0 || x > x1 || y < y0 || y > y1) return false;
    const float cx = std::clamp(x, x0 + radius, x1 - radius);
    const float cy = std::clamp(y, y0 + radius, y1 - radius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
  };
}

Shape polygon(std::vector<std::array<float, 2>> points) {
  return [pts = std::move(points)](float x, float y) {
    bool inside = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      const float xi = pts[i][0], yi = pts[i][1], xj = pts[j][0], yj = pts[j][1];
      // Counts the edges crossed to the right of the point; an odd number means inside. The first
      // test also rules out horizontal edges, so the division never has a zero divisor. Starting j
      // at the last point closes the outline.
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
  };
}

Shape unite(Shape a, Shape b) {
  return [=](float x, float y) { return a(x, y) || b(x, y); };
}

Shape subtract(Shape a, Shape b) {
  return [=](float x, float y) { return a(x, y) && !b(x, y); };
}

Mask coverage(const Shape& shape, int width, int height, Box box) {
  Mask m;
  m.width = width;
  m.height = height;
  m.cover.assign(std::size_t(width) * std::size_t(height), 0.0f);
  const int x0 = std::max(0, int(std::floor(box.x0)));
  const int y0 = std::max(0, int(std::floor(box.y0)));
  const int x1 = std::min(width, int(std::ceil(box.x1)) + 1);
  const int y1 = std::min(height, int(std::ceil(box.y1)) + 1);
  m.x0 = x0;
  m.y0 = y0;
  // An inverted box, such as the one textShape gives for an empty string, becomes an empty range
  // here instead of one that ends before it starts.
  m.x1 = std::max(x0, x1);
  m.y1 = std::max(y0, y1);
  constexpr int kSub = 4;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // Pixels wholly inside or outside (corners and centre agree) skip the fine samples.
      const float fx = float(x), fy = float(y);
      // The probes sit 0.01 inside the pixel so that an edge on a whole coordinate leaves both
      // neighbours uniform. Where the five disagree, 16 samples give the cover in steps of 1/16.
      const bool c0 = shape(fx + 0.01f, fy + 0.01f);
      float cover = 0.0f;
      if (c0 == shape(fx + 0.99f, fy + 0.01f) && c0 == shape(fx + 0.01f, fy + 0.99f) &&
          c0 == shape(fx + 0.99f, fy + 0.99f) && c0 == shape(fx + 0.5f, fy + 0.5f)) {
        cover = c0 ? 1.0f : 0.0f;
      } else {
        int fine = 0;
        for (int sy = 0; sy < kSub; ++sy) {
          for (int sx = 0; sx < kSub; ++sx) {
            if (shape(fx + (float(sx) + 0.5f) / kSub, fy + (float(sy) + 0.5f) / kSub)) ++fine;
          }
        }
        cover = float(fine) / float(kSub * kSub);
      }
      m.cover[std::size_t(y) * std::size_t(width) + std::size_t(x)] = cover;
    }
  }
  return m;
}

void Picture::blend(int x, int y, Rgba c, float cover) {
  if (cover <= 0.0f || x < 0 || y < 0 || x >= width || y >= height) return;
  // Source-over blending: white at alpha 0.5 on an empty pixel stores 0.5 in all four channels,
  // which rgba later divides back to full white at half opacity.
  const float a = c.a * cover;
  Rgba& p = pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
  p.r = c.r * a + p.r * (1 - a);
  p.g = c.g * a + p.g * (1 - a);
  p.b = c.b * a + p.b * (1 - a);
  p.a = a + p.a * (1 - a);
}

void Picture::fill(const Mask& mask, Rgba colour, int dx, int dy) {
  for (int y = mask.y0; y < mask.y1; ++y) {
    for (int x = mask.x0; x < mask.x1; ++x) blend(x + dx, y + dy, colour, mask.at(x, y));
  }
}

void Picture::fill(const Mask& mask, const std::function<Rgba(float x, float y)>& colour) {
  for (int y = mask.y0; y < mask.y1; ++y) {
    for (int x = mask.x0; x < mask.x1; ++x) {
      const float cover = mask.at(x, y);
      // The colour is asked for at the pixel's centre, in picture coordinates, and only where the
      // mask has cover.
      if (cover > 0.0f) blend(x, y, colour(float(x) + 0.5f, float(y) + 0.5f), cover);
    }
  }
}

void Picture::fill(const Shape& shape, Box box, Rgba colour) {
  fill(coverage(shape, width, height, box), colour);
}

void Picture::fill(const Shape& shape, Box box,
                   const std::function<Rgba(float x, float y)>& colour) {
  fill(coverage(shape, width, height, box), colour);
}

void Picture::blit(const Picture& other, int x, int y) {
  for (int row = 0; row < other.height; ++row) {
    for (int col = 0; col < other.width; ++col) {
      const int tx = x + col, ty = y + row;
      if (tx < 0 || ty < 0 || tx >= width || ty >= height) continue;
      // Replaces the pixel, alpha included, rather than blending; parts beyond the edges are
      // dropped.
      pixels[std::size_t(ty) * std::size_t(width) + std::size_t(tx)] =
          other.pixels[std::size_t(row) * std::size_t(other.width) + std::size_t(col)];
    }
  }
}

Picture Picture::halved() const {
  Picture out(width / 2, height / 2);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      Rgba sum{0, 0, 0, 0};
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          const Rgba& p =
              pixels[std::size_t(2 * y + dy) * std::size_t(width) + std::size_t(2 * x + dx)];
          // Averaging premultiplied values keeps clear pixels from darkening edges: one opaque red
          // pixel and three empty ones give 0.25 red at alpha 0.25, still pure red in rgba. With
          // an odd width or height the last column or row is left out.
          sum.r += p.r / 4;
          sum.g += p.g / 4;
          sum.b += p.b / 4;
          sum.a += p.a / 4;
        }
      out.pixels[std::size_t(y) * std::size_t(out.width) + std::size_t(x)] = sum;
    }
  return out;
}

std::vector<std::uint8_t> Picture::rgba() const {
  std::vector<std::uint8_t> out;
  out.reserve(pixels.size() * 4);
  auto byte = [](float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  for (const Rgba& p : pixels) {
    const float a = p.a;
    // Undoes the premultiplication; a fully clear pixel has no colour to recover and is written as
    // zeros, which also avoids dividing by zero.
    out.push_back(byte(a > 0 ? p.r / a : 0));
    out.push_back(byte(a > 0 ? p.g / a : 0));
    out.push_back(byte(a > 0 ? p.b / a : 0));
    out.push_back(byte(a));
  }
  return out;
}

}  // namespace pad_art
