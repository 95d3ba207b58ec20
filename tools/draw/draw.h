#pragma once
// Small drawing helpers for the picture generators: filled shapes in palette indexes and an
// outline pass that gives every figure a dark edge.
#include "formats/picture.h"

namespace art {

using formats::IndexedPicture;
using formats::Rgba;

constexpr Rgba kClear{0, 0, 0, 0};

Rgba rgb(unsigned value);

void rect(IndexedPicture& p, int x, int y, int w, int h, uint8_t c);
void ellipse(IndexedPicture& p, int cx, int cy, int rx, int ry, uint8_t c);
void line(IndexedPicture& p, int x0, int y0, int x1, int y1, uint8_t c);
// Draws `c` on every pixel of index 0 inside the box that touches a non-zero pixel.
void outline(IndexedPicture& p, int x, int y, int w, int h, uint8_t c);
// A cheap deterministic noise value 0..255 for textures.
int noise(int x, int y, int seed);

}  // namespace art
