#pragma once
// A small anti-aliased painter for the pad's pictures: shapes are inside-tests, filled
// with 4 x 4 samples a pixel and laid over the picture.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pad_art {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;  // 0..1, straight alpha
};

Rgba hex(const std::string& text, float alpha = 1.0f);  // "#rrggbb"
Rgba mix(Rgba a, Rgba b, float t);
Rgba withAlpha(Rgba c, float alpha);

// Inside-test in picture pixels (x right, y down, pixel centres at +0.5).
using Shape = std::function<bool(float x, float y)>;

struct Box {
  float x0, y0, x1, y1;
};

Shape circle(float cx, float cy, float r);
Shape ring(float cx, float cy, float inner, float outer);
Shape roundRect(float x0, float y0, float x1, float y1, float radius);
Shape polygon(std::vector<std::array<float, 2>> points);
Shape unite(Shape a, Shape b);
Shape subtract(Shape a, Shape b);

// How much of each pixel a shape covers, 0 to 1, computed once and laid on as often as
// needed (the pictures share most of their outlines).
struct Mask {
  int width = 0;
  int height = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the part that may be covered
  std::vector<float> cover;
  float at(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height
               ? 0.0f
               : cover[std::size_t(y) * std::size_t(width) + std::size_t(x)];
  }
};
Mask coverage(const Shape& shape, int width, int height, Box box);

class Picture {
 public:
  Picture(int w, int h)
      : width(w), height(h), pixels(std::size_t(w) * std::size_t(h), Rgba{0, 0, 0, 0}) {}

  // Lays `colour` over the picture wherever `shape` covers, within `box`.
  void fill(const Shape& shape, Box box, Rgba colour);
  // The same with a colour chosen per pixel (for gradients).
  void fill(const Shape& shape, Box box, const std::function<Rgba(float x, float y)>& colour);
  // Lays `colour` over the picture through `mask`, moved by (dx, dy) pixels.
  void fill(const Mask& mask, Rgba colour, int dx = 0, int dy = 0);
  void fill(const Mask& mask, const std::function<Rgba(float x, float y)>& colour);
  // Copies `other` with its top-left at (x, y).
  void blit(const Picture& other, int x, int y);
  // The picture at half its width and height, each pixel the mean of four.
  Picture halved() const;
  std::vector<std::uint8_t> rgba() const;

  int width;
  int height;
  std::vector<Rgba> pixels;  // premultiplied

  // Lays `c` over one pixel, `cover` of it (0 to 1).
  void blend(int x, int y, Rgba c, float cover);
};

}  // namespace pad_art
